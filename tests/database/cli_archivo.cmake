# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_archivo.cmake

function(cli salida)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "caelumetra-cli ${ARGN} -> ${codigo}: ${error}")
  endif()
  set(${salida} "${texto}" PARENT_SCOPE)
endfunction()

function(rechazada)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 1 OR error STREQUAL "" OR NOT texto STREQUAL "")
    message(FATAL_ERROR "se esperaba un rechazo (1) de caelumetra-cli ${ARGN}: ${codigo} '${texto}' '${error}'")
  endif()
endfunction()

function(igual json clave esperado)
  string(JSON valor GET "${json}" ${clave})
  if(NOT valor STREQUAL "${esperado}")
    message(FATAL_ERROR "${clave}: '${valor}' en lugar de '${esperado}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${CARPETA})
file(MAKE_DIRECTORY ${CARPETA})
set(F ${CARPETA}/prueba.clm)

cli(r archivo crear ${F})
cli(r archivo crear-lugar ${F} --pais Argentina --nombre "Rojas" --lat=-34.1953 --lon=60.7349 --zona=-3)
string(JSON lugar GET "${r}" id)
cli(r archivo crear-carta ${F} --nombre "Ernesto" --apellidos "Sábato" --lugar ${lugar}
      --local 1911-06-24T04:15:30.250 --modo HL --sexo 1)
string(JSON id GET "${r}" id)
igual("${r}" zona -3.0)
cli(r archivo crear-carta ${F} --nombre "Aristóteles" --apellidos "de Estagira" --lugar ${lugar}
      --local -0383-05-10T12:00:00 --modo LMT --sexo 1)
string(JSON idAntiguo GET "${r}" id)

cli(carta archivo carta ${F} --id ${id})
igual("${carta}" nombre "Ernesto")
igual("${carta}" apellidos "Sábato")
igual("${carta}" sexo 1)
igual("${carta}" lugar ${lugar})
igual("${carta}" nombre_lugar "Rojas")
igual("${carta}" pais "Argentina")
igual("${carta}" fecha_local "1911-06-24T04:15:30.250")
igual("${carta}" modo "HL")
igual("${carta}" zona -3.0)
igual("${carta}" lmt 0)
cli(carta archivo carta ${F} --id ${idAntiguo})
igual("${carta}" fecha_local "-0383-05-10T12:00:00")
igual("${carta}" modo "LMT")
igual("${carta}" lmt 1)

# Refusals exit with 1 and a message, and leave the file as it was.
file(READ ${F} antes HEX)
rechazada(archivo crear-carta ${F} --nombre "Jâne" --apellidos "Doe" --lugar ${lugar}
          --local 1990-01-01T00:00:00 --modo HL)
rechazada(archivo crear-carta ${F} --nombre "Иван" --apellidos "Doe" --lugar ${lugar}
          --local 1990-01-01T00:00:00 --modo HL)
rechazada(archivo crear-carta ${F} --nombre "Juan" --apellidos "Doe" --lugar 99
          --local 1990-01-01T00:00:00 --modo HL)
rechazada(archivo crear-carta ${F} --nombre "Juan" --apellidos "Doe" --lugar ${lugar}
          --local 1500-02-29T00:00:00 --modo HL)
rechazada(archivo crear-lugar ${F} --pais "Україна" --nombre "Kiev" --lat=50 --lon=-30 --zona=2)
rechazada(archivo borrar-lugar ${F} --id ${lugar})
rechazada(archivo crear ${F})
file(READ ${F} despues HEX)
if(NOT antes STREQUAL despues)
  message(FATAL_ERROR "un rechazo cambio el archivo")
endif()

cli(lista archivo cartas ${MUESTRA})
string(JSON n LENGTH "${lista}")
if(NOT n EQUAL 12)
  message(FATAL_ERROR "la muestra lista ${n} cartas en lugar de 12")
endif()
file(REMOVE_RECURSE ${CARPETA})
