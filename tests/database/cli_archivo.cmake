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

# A file name that is not UTF-8 (the byte E9 of "é" in Latin-1): the file is
# made and the reply shows the byte as U+FFFD; a second try says it exists.
# Windows names files in UTF-16: there no file name can hold such a byte.
if(NOT CLI_WINDOWS)
  string(ASCII 233 e_latin1)
  set(N "${CARPETA}/nuevo${e_latin1}.clm")
  cli(r archivo crear "${N}")
  if(NOT EXISTS "${N}")
    message(FATAL_ERROR "no se creo el archivo de nombre no UTF-8")
  endif()
  string(JSON nombre GET "${r}" archivo)
  string(FIND "${nombre}" "nuevo\uFFFD.clm" sustituido)
  string(FIND "${nombre}" "nuevo�.clm" sustituidoLiteral)
  if(sustituido EQUAL -1 AND sustituidoLiteral EQUAL -1)
    message(FATAL_ERROR "la respuesta no sustituye el byte: ${r}")
  endif()
  falla(1 archivo crear "${N}")
  cli(r archivo crear-pais "${N}" --nombre Chile)
  cli(r archivo respaldo "${N}" --destino "${CARPETA}/copia${e_latin1}.clm")
endif()

# Numbers no chart can use: the chart is listed with the reason naming its
# line, the others as usual, and reading it alone is refused.
string(ASCII 226 S)
file(WRITE ${CARPETA}/rango.age
  "L${S}1${S}Lima${S}1${S}0${S}-5${S}-12${S}77${S}${S}\r\n"
  "L${S}2${S}Lejos${S}1${S}0${S}1E308${S}0${S}0${S}${S}\r\n"
  "I${S}1${S}Ana${S}Paz${S}1${S}1${S}1${S}30000,5${S}0${S}0\r\n"
  "I${S}2${S}Luis${S}Paz${S}1${S}1${S}1${S}30000,5${S}0${S}0${S}${S}${S}${S}${S}-2147483648\r\n"
  "I${S}3${S}Marta${S}Paz${S}2${S}1${S}1${S}30000,5${S}0${S}0\r\n")
cli(lista archivo cartas ${CARPETA}/rango.age)
longitud("${lista}" 3)
igual("${lista}" "Lima" 0 nombre_lugar)
foreach(caso "1;línea 4" "2;Línea 2 del archivo de datos (lugar 2)")
  list(GET caso 0 i)
  list(GET caso 1 texto)
  string(JSON error GET "${lista}" ${i} error)
  string(FIND "${error}" "${texto}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "la carta ${i} no nombra '${texto}': ${error}")
  endif()
endforeach()
falla(1 archivo carta ${CARPETA}/rango.age --id 2)
falla(1 archivo carta ${CARPETA}/rango.age --id 3)
file(REMOVE_RECURSE ${CARPETA})
