# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... [-DRUEDA=1] -P cli_causas_lectura.cmake
# Every subcommand that reads a chart of a data file names why it cannot:
# no such file, a file that is not a data file, no chart of that id, with
# the words informe and archivo use.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# A tar archive (zero bytes in its headers) is a binary file; a text
# without data lines is no data file either.
file(WRITE ${CARPETA}/notas.clm "Lista de la compra\nPan\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${CARPETA}/binario.clm notas.clm WORKING_DIRECTORY ${CARPETA})
set(causas
  "${CARPETA}/no_existe.clm|1|El archivo de datos no existe: ${CARPETA}/no_existe.clm\\."
  "${CARPETA}/binario.clm|1|El archivo ${CARPETA}/binario.clm no es un archivo de datos: contiene bytes binarios\\."
  "${CARPETA}/notas.clm|1|El archivo ${CARPETA}/notas.clm no es un archivo de datos: "
  "${MUESTRA}|999|No existe la carta con id 999 en el archivo de datos\\.")
set(ordenes "carta" "direcciones --objetivo-ut 2000-01-01T00:00:00" "prompt" "informe speculum" "archivo carta")
if(RUEDA)
  list(APPEND ordenes "rueda --salida ${CARPETA}/rueda.png")
endif()
foreach(causa IN LISTS causas)
  string(REPLACE "|" ";" partes "${causa}")
  list(GET partes 0 archivo)
  list(GET partes 1 id)
  list(GET partes 2 mensaje)
  foreach(orden IN LISTS ordenes)
    separate_arguments(args UNIX_COMMAND "${orden}")
    if(orden STREQUAL "archivo carta")
      falla_con(1 "^${mensaje}" ${args} ${archivo} --id ${id})
    else()
      falla_con(1 "^${mensaje}" ${args} --archivo ${archivo} --id ${id})
    endif()
  endforeach()
endforeach()
