# Run by CTest: cmake -DCLI=... -DCARPETA=... -P cli_escritores.cmake
# Four caelumetra-cli processes add charts to one data file at the same
# time, round after round: every chart whose command succeeded is in the
# file, and none is there twice.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)
set(F ${CARPETA}/compartido.clm)
set(ESCRITORES 0 1 2 3)
set(RONDAS 20)

cli(r archivo crear ${F})
cli(r archivo crear-lugar ${F} --pais Chile --nombre Santiago --lat=-33.45 --lon=70.67 --zona=-4)
string(JSON lugar GET "${r}" id)

set(guardadas "")
foreach(ronda RANGE 1 ${RONDAS})
  set(ordenes "")
  foreach(e IN LISTS ESCRITORES)
    list(APPEND ordenes COMMAND ${CLI} archivo crear-carta ${F} --nombre "E${e}R${ronda}" --apellidos Prueba
         --lugar ${lugar} --local 1990-01-01T12:00:00 --modo HL)
  endforeach()
  # The commands of one execute_process run at the same time.
  execute_process(${ordenes} RESULTS_VARIABLE codigos OUTPUT_QUIET ERROR_QUIET)
  foreach(e IN LISTS ESCRITORES)
    list(GET codigos ${e} codigo)
    if(codigo EQUAL 0)
      list(APPEND guardadas "E${e}R${ronda}")
    endif()
  endforeach()
endforeach()

list(LENGTH guardadas n)
if(n EQUAL 0)
  message(FATAL_ERROR "ningun escritor termino bien")
endif()
cli(lista archivo cartas ${F})
foreach(nombre IN LISTS guardadas)
  string(FIND "${lista}" "\"${nombre}\"" donde)
  string(FIND "${lista}" "\"${nombre}\"" ultima REVERSE)
  if(donde EQUAL -1)
    message(FATAL_ERROR "se perdio la carta ${nombre}, que se guardo bien")
  endif()
  if(NOT donde EQUAL ultima)
    message(FATAL_ERROR "la carta ${nombre} esta dos veces")
  endif()
endforeach()
message(STATUS "${n} cartas guardadas por escritores simultaneos, ninguna perdida")
file(REMOVE_RECURSE ${CARPETA})
