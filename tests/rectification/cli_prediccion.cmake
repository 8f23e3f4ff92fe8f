# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_prediccion.cmake
# caelumetra-cli prediccion end to end on a copy of the sample file: the
# ascensional transits of one day against the natal chart (at the chart's
# own place, or another place of the file), and of the year of a solar
# return for one body over one point; the refusals of the window and place.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

set(F ${CARPETA}/datos.clm)
file(COPY_FILE ${MUESTRA} ${F})
cli(nueva archivo crear-carta ${F} --nombre Albert --apellidos Einstein --lugar 8 --local 1879-03-14T11:30:00 --modo HL)
string(JSON id GET "${nueva}" id)

cli(n prediccion --archivo ${F} --id ${id} --desde 2027-03-01 --hasta 2027-03-01)
igual("${n}" natal comparar)
igual("${n}" 8 lugar id)
igual("${n}" 25 muestras)
igual("${n}" "2027-03-01T00:00:00" desde)
igual("${n}" "2027-03-01T23:59:59" hasta)
longitud("${n}" 12 objetivos)
igual("${n}" Sol objetivos 0 nombre)
string(JSON cuantos LENGTH "${n}" cruces)
if(cuantos LESS 400)
  message(FATAL_ERROR "solo ${cuantos} cruces en un dia")
endif()
string(JSON primero GET "${n}" cruces 0 ut)
if(NOT primero MATCHES "^2027-03-01T00:")
  message(FATAL_ERROR "primer cruce ${primero}")
endif()

# Another place of the file, one body over one point: the Moon over the
# natal Sun about four times a day.
cli(l prediccion --archivo ${F} --id ${id} --desde 2027-03-01 --hasta 2027-03-03 --lugar 1 --planeta 2 --objetivo 1)
igual("${l}" 1 lugar id)
string(JSON cuantos LENGTH "${l}" cruces)
if(cuantos LESS 10 OR cuantos GREATER 14)
  message(FATAL_ERROR "${cuantos} cruces de la Luna en tres dias")
endif()
igual("${l}" Luna cruces 0 planeta nombre)
igual("${l}" Sol cruces 0 objetivo nombre)

# The 2027 solar return: its year is the window.
cli(r prediccion --archivo ${F} --id ${id} --rs 2027 --planeta 2 --objetivo 1)
igual("${r}" revolucion_solar comparar)
igual("${r}" 2027 rs anio)
string(JSON rsut GET "${r}" rs ut)
string(JSON desde GET "${r}" desde)
if(NOT rsut MATCHES "^2027-03-1[345]T" OR NOT desde STREQUAL "${rsut}" AND NOT desde MATCHES "^2027-03-1[345]T00:00:00")
  message(FATAL_ERROR "retorno ${rsut}, ventana desde ${desde}")
endif()
string(JSON cuantos LENGTH "${r}" cruces)
if(cuantos LESS 1300 OR cuantos GREATER 1500)
  message(FATAL_ERROR "${cuantos} cruces de la Luna en el año del retorno")
endif()

# Refusals.
falla_con(1 "30 dias" prediccion --archivo ${F} --id ${id} --desde 2027-03-01 --hasta 2027-04-01)
falla_con(1 "ubicacion" prediccion --archivo ${F} --id ${id} --desde 2027-03-01 --hasta 2027-03-02 --lugar 999)
falla_con(1 "posterior" prediccion --archivo ${F} --id ${id} --desde 2027-03-02 --hasta 2027-03-01)
falla(1 prediccion --archivo ${F} --id ${id} --desde 2027-02-30 --hasta 2027-03-01)
falla(1 prediccion --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2027-03-01 --hasta 2027-03-01 --lugar 3)
