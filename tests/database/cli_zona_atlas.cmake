# caelumetra-cli zona and atlas end to end: the offline offset of a place at
# historic and ambiguous times, and the atlas search as JSON.
include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# Buenos Aires, summer time of 1974 (UTC-2), the zone found from the atlas.
cli(s zona --lat -34.6 --lon 58.38 --local 1974-03-01T22:00:00)
igual("${s}" "America/Argentina/Buenos_Aires" zona_iana)
igual("${s}" "-2.0" desfase)
igual("${s}" "ON" horario_verano)
igual("${s}" "OFF" ambigua)
igual("${s}" "Buenos Aires" zona_de ciudad)

# New York, 7 November 2021 01:30: both readings, the summer one first.
cli(s zona --lat 40.71 --lon 74.0 --local 2021-11-07T01:30:00 --zona-iana America/New_York)
igual("${s}" "ON" ambigua)
longitud("${s}" 2 desfases_posibles)
igual("${s}" "-4.0" desfases_posibles 0)
igual("${s}" "-5.0" desfases_posibles 1)
string(JSON tipo TYPE "${s}" zona_de)
if(NOT tipo STREQUAL "NULL")
  message(FATAL_ERROR "zona_de: ${tipo} en lugar de NULL")
endif()

# 14 March 2021 02:30 never happened in New York.
cli(s zona --lat 40.71 --lon 74.0 --local 2021-03-14T02:30:00)
igual("${s}" "ON" inexistente)

# Madrid in 1850: local mean time of the place's own meridian (3.70 W).
cli(s zona --lat 40.42 --lon 3.70 --local 1850-06-01T12:00:00)
igual("${s}" "ON" lmt)
entre("${s}" -0.2470 -0.2463 desfase)

falla(1 zona --lat 40 --lon 3 --local 2021-02-30T00:00:00)
falla(1 zona --lat 40 --lon 3 --local 2021-01-01T00:00:00 --zona-iana Europa/Nada)

cli(s atlas "CÓRDOBA" --pais ES --max 3)
igual("${s}" "Córdoba" 0 nombre)
igual("${s}" "Europe/Madrid" 0 zona_iana)
entre("${s}" 4.7 4.9 0 lon)
# A Spanish name finds the city by its official name, and says which name
# matched; the region is in Spanish.
cli(s atlas "Londres" --max 3)
igual("${s}" "London" 0 nombre)
igual("${s}" "Londres" 0 coincidencia)
igual("${s}" "Inglaterra" 0 division)
igual("${s}" "Reino Unido" 0 pais)
igual("${s}" "GB" 0 codigo_pais)
igual("${s}" "Europe/London" 0 zona_iana)
cli(s atlas "Ushuaia" --max 1)
igual("${s}" "America/Argentina/Ushuaia" 0 zona_iana)
string(JSON tipo TYPE "${s}" 0 coincidencia)
if(NOT tipo STREQUAL "NULL")
  message(FATAL_ERROR "coincidencia: ${tipo} en lugar de NULL")
endif()
cli(s atlas "zzzzqx")
longitud("${s}" 0)
falla(1 atlas "cordoba" --pais ZZ)
falla(1 atlas "   ")
