# Run by CTest: cmake -DCLI=... -DESCRITOR=... -DCARPETA=... -P cli_motor_jpl.cmake
# caelumetra-cli reports the ephemeris that computes an instant: "JPL" where
# a file of <program folder>/jpl covers it with its margins (a day before,
# Pluto's retrograde step of 9.7 days after), "VSOP87" elsewhere.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

function(motor esperado)
  cli(r ${ARGN})
  string(JSON valor GET "${r}" motor)
  if(NOT valor STREQUAL esperado)
    message(FATAL_ERROR "caelumetra-cli ${ARGN}: motor '${valor}' en lugar de '${esperado}'")
  endif()
endfunction()

# No JPL folder yet.
motor(VSOP87 posiciones --jd-tt 2451545)

# 1999-12-23 .. 2001-01-09 (TT): twelve blocks of 32 days.
file(MAKE_DIRECTORY ${CARPETA}/jpl)
execute_process(COMMAND ${ESCRITOR} ${CARPETA}/jpl/lnxp1999p2001.431 2451536.5 12 RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "no se pudo escribir el archivo JPL de prueba")
endif()

motor(JPL posiciones --jd-tt 2451545)
motor(JPL posiciones --jd-tt 2451537.5)
motor(JPL posiciones --jd-tt 2451910.5)
motor(JPL posiciones --ut 2000-06-21T12:00:00)
motor(JPL carta --ut 2000-01-01T12:00:00 --lat 40.4 --lon 3.7)
# Inside the file but too near its edges, and outside it.
motor(VSOP87 posiciones --jd-tt 2451537.0)
motor(VSOP87 posiciones --jd-tt 2451915.5)
motor(VSOP87 posiciones --jd-tt 2451920.5)
motor(VSOP87 posiciones --jd-tt 2452100.5)
motor(VSOP87 carta --ut 1999-06-01T12:00:00 --lat 40.4 --lon 3.7)

# The JPL positions themselves, against libswe at J2000 (apparent, no
# light deflection): the Sun at 280.368166 degrees, the Moon 0.00269020 AU
# away, in AU as the file gives it (the analytical Moon is in km).
cli(p posiciones --jd-tt 2451545)
entre("${p}" 280.36814 280.36819 cuerpos 0 longitud)
entre("${p}" 0.0026901 0.0026903 cuerpos 1 distancia)
