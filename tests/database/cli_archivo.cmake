# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_archivo.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)
set(F ${CARPETA}/prueba.clm)

cli(r archivo crear ${F})
cli(r archivo crear-lugar ${F} --pais Argentina --nombre "Rojas" --lat=-34.1953 --lon=60.7349 --zona=-3)
string(JSON lugar GET "${r}" id)
cli(r archivo crear-carta ${F} --nombre "Ernesto" --apellidos "Sábato" --lugar ${lugar}
      --local 1911-06-24T04:15:30.250 --modo HL --sexo 1)
string(JSON id GET "${r}" id)
igual("${r}" -3.0 zona)
cli(r archivo crear-carta ${F} --nombre "Aristóteles" --apellidos "de Estagira" --lugar ${lugar}
      --local -0383-05-10T12:00:00 --modo LMT --sexo 1)
string(JSON idAntiguo GET "${r}" id)

cli(carta archivo carta ${F} --id ${id})
igual("${carta}" "Ernesto" nombre)
igual("${carta}" "Sábato" apellidos)
igual("${carta}" 1 sexo)
igual("${carta}" ${lugar} lugar)
igual("${carta}" "Rojas" nombre_lugar)
igual("${carta}" "Argentina" pais)
igual("${carta}" "1911-06-24T04:15:30.250" fecha_local)
igual("${carta}" "HL" modo)
igual("${carta}" -3.0 zona)
igual("${carta}" 0 lmt)
cli(carta archivo carta ${F} --id ${idAntiguo})
igual("${carta}" "-0383-05-10T12:00:00" fecha_local)
igual("${carta}" "LMT" modo)
igual("${carta}" 1 lmt)

# Refusals exit with 1 and a message, and leave the file as it was.
file(READ ${F} antes HEX)
falla(1 archivo crear-carta ${F} --nombre "Jâne" --apellidos "Doe" --lugar ${lugar}
          --local 1990-01-01T00:00:00 --modo HL)
falla(1 archivo crear-carta ${F} --nombre "Иван" --apellidos "Doe" --lugar ${lugar}
          --local 1990-01-01T00:00:00 --modo HL)
falla(1 archivo crear-carta ${F} --nombre "Juan" --apellidos "Doe" --lugar 99
          --local 1990-01-01T00:00:00 --modo HL)
falla(1 archivo crear-carta ${F} --nombre "Juan" --apellidos "Doe" --lugar ${lugar}
          --local 1500-02-29T00:00:00 --modo HL)
falla(1 archivo crear-lugar ${F} --pais "Україна" --nombre "Kiev" --lat=50 --lon=-30 --zona=2)
falla(1 archivo borrar-lugar ${F} --id ${lugar})
falla(1 archivo crear ${F})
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
