# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_rectificar.cmake
# caelumetra-cli rectificar end to end on a copy of the sample file: a chart
# of Einstein entered 7 minutes late (11:37 instead of 11:30 local mean time
# in Ulm) with ten events on the days true primary directions of the true
# chart perfect (found by the core tests' known-answer case,
# tests/rectification/caso_sintetico.cpp). Method A must lead back to the
# true time with a small p; method B sweeps the local day.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

set(F ${CARPETA}/datos.clm)
file(COPY_FILE ${MUESTRA} ${F})
cli(nueva archivo crear-carta ${F} --nombre Albert --apellidos "Einstein tarde" --lugar 8 --local 1879-03-14T11:37:00 --modo HL)
string(JSON id GET "${nueva}" id)
foreach(suceso
    "Boda (para un hombre).|1926-08-10"
    "Nacimiento de hijo.|1912-06-23"
    "Fallecimiento del padre o abuelo.|1899-02-22"
    "Trabajo o empleo.|1940-08-22"
    "Cambio de domicilio.|1930-01-17"
    "Accidente.|1922-05-06"
    "Viaje (positivo).|1908-11-23"
    "Fallecimiento de la madre o la abuela.|1906-10-14"
    "Graduación o publicación.|1895-10-21"
    "Divorcio o separación.|1922-11-17")
  string(REPLACE "|" ";" partes "${suceso}")
  list(GET partes 0 texto)
  list(GET partes 1 fecha)
  cli(x archivo crear-suceso ${F} --id ${id} --texto "${texto}" --local ${fecha}T12:00:00 --lugar 8)
endforeach()

# The chart as entered: 11:37 LMT at 9.9876 E is 10:57:03 UT; the true
# birth, 10:50:03 UT.
cli(a rectificar --archivo ${F} --id ${id} --orbe-max 150 --orbe-armc 2.5 --significancia 100)
igual("${a}" A metodo)
igual("${a}" "Albert Einstein tarde" persona)
igual("${a}" 10 eventos_usados)
longitud("${a}" 10 eventos)
igual("${a}" 7 eventos 0 catalogo)
entre("${a}" -8 -6 correccion_minutos)
string(JSON sugerencia GET "${a}" sugerencia_ut)
if(NOT sugerencia MATCHES "^1879-03-14T10:(49|50|51):")
  message(FATAL_ERROR "sugerencia_ut ${sugerencia}")
endif()
entre("${a}" 0 0.05 p)
igual("${a}" 100 significancia permutaciones)
igual("${a}" OFF significancia azar_frecuente)
igual("${a}" 10 grupos 0 eventos)
entre("${a}" 10 10.5 grupos 0 puntuacion)
longitud("${a}" 10 grupos 0 candidatos)
igual("${a}" casa grupos 0 candidatos 0 significador tipo)
# The same seed, the same figures.
cli(b rectificar --archivo ${F} --id ${id} --orbe-max 150 --orbe-armc 2.5 --significancia 100)
string(JSON pa GET "${a}" p)
igual("${b}" ${pa} p)

# Method B at 5-minute steps over the local day of birth (from local mean
# midnight, 23:20:02.976 UT the day before): 288 instants, and 10:50:03 UT,
# the true time, is one of them.
cli(m rectificar --archivo ${F} --id ${id} --metodo B --paso 5 --grupos 3)
igual("${m}" B metodo)
igual("${m}" 288 instantes)
igual("${m}" "1879-03-13T23:20:02.976" inicio_dia_ut)
igual("${m}" "1879-03-14T10:50:02.976" sugerencia_ut)
igual("${m}" 10 grupos 0 tipicos)
igual("${m}" 10 grupos 0 exactos)
longitud("${m}" 3 grupos)
string(JSON tipo TYPE "${m}" p)
if(NOT tipo STREQUAL "NULL")
  message(FATAL_ERROR "p de B: ${tipo}")
endif()

# Refusals: no events file or session, a bad aspect list, significance of B,
# a damaged session file.
falla(1 rectificar --archivo ${F} --id 1 --metodo C)
falla(1 rectificar --ut 1990-05-05T10:00:00 --lat 52 --lon -13)
falla(1 rectificar --archivo ${F} --id ${id} --aspectos 3,99)
falla(1 rectificar --archivo ${F} --id ${id} --metodo B --significancia 10)
file(WRITE ${CARPETA}/mala.rdp "RDP1")
falla(1 rectificar --sesion ${CARPETA}/mala.rdp)
falla(2 rectificar --archivo ${F} --id ${id} --orbe-armc 200)
