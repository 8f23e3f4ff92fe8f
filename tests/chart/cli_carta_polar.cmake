# Run by CTest: cmake -DCLI=... -DCARPETA=... -P cli_carta_polar.cmake
# caelumetra-cli carta far from the equator: the Ascendant rises in the east
# inside the polar circles, the speculum keeps each body in the quadrant of
# its altitude, and a pole is refused with a Spanish message.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# Tromso (69.65 N, 18.96 E), 1 June 2024 02:00 UT: Ascendant about 299.1
# (the reference ephemeris library's topocentric houses give 299.11).
cli(t carta --ut 2024-06-01T02:00:00 --lat 69.65 --lon -18.96)
entre("${t}" 299.0 299.2 ascendente)

# 66 S, 68.394 E, 22 October 1953 23:08 UT: the Moon stands below the
# horizon in the west (quadrant 3), 82.13 of meridian proportion.
cli(l carta --ut 1953-10-22T23:08:00 --lat -66 --lon -68.394)
igual("${l}" 3 cuerpos 1 cuadrante)
entre("${l}" 82.12 82.14 cuerpos 1 proporcion_meridiana)
entre("${l}" 349.60 349.62 cuerpos 1 ascension_oblicua)

# Close to the poles the chart still has all its houses.
cli(n carta --ut 2000-01-01T00:00:00 --lat 89.9 --lon 0)
longitud("${n}" 12 casas_eclipticas)
entre("${n}" 0 360 ascendente)
cli(s carta --ut 2000-01-01T00:00:00 --lat -89.9 --lon 0)
entre("${s}" 0 360 ascendente)

# At a pole no degree rises in the east: refused, exit status 1.
falla(1 carta --ut 2000-01-01T00:00:00 --lat 90 --lon 0)
falla(1 carta --ut 2000-01-01T00:00:00 --lat -90 --lon 0)
execute_process(COMMAND ${CLI} carta --ut 2000-01-01T00:00:00 --lat 90 --lon 0 ERROR_VARIABLE error OUTPUT_QUIET)
if(NOT error MATCHES "polos")
  message(FATAL_ERROR "mensaje inesperado para la latitud 90: ${error}")
endif()
