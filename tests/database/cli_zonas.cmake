# caelumetra-cli with places that know their IANA zone: each chart takes the
# zone's offset at its own local time (the tz database's record, as Python's
# zoneinfo reads the same tzdata: London +2 on 1941-06-01 and 0 on
# 1950-12-13, Buenos Aires -2 on 1974-03-01 22:00, New York 01:30 twice on
# 2021-11-07); local mean time across the date line; and a chart whose
# event was damaged by a NaN zone stays readable and repairable.
include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)
set(F ${CARPETA}/zonas.clm)

# The stderr of a command that must fail with `esperado`.
function(mensaje_de salida esperado)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL ${esperado} OR NOT texto STREQUAL "")
    message(FATAL_ERROR "se esperaba ${esperado} de caelumetra-cli ${ARGN}: ${codigo} '${texto}' '${error}'")
  endif()
  set(${salida} "${error}" PARENT_SCOPE)
endfunction()

function(contiene texto parte)
  string(FIND "${texto}" "${parte}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "'${parte}' no está en: ${texto}")
  endif()
endfunction()

# Tonga kept the date of the other side of the line: +12:19:12, not -11:40:48.
cli(s zona --lat=-21.13 --lon=175.2 --local 1900-06-01T12:00:00 --zona-iana Pacific/Tongatapu)
igual("${s}" "ON" lmt)
entre("${s}" 12.31 12.33 desfase)
# Ireland's winter is no summer time.
cli(s zona --lat 53.35 --lon 6.26 --local 2024-01-15T12:00:00 --zona-iana Europe/Dublin)
igual("${s}" "OFF" horario_verano)
igual("${s}" "0.0" desfase)

# A place given by its zone alone stores the zone's standard time.
cli(r archivo crear ${F})
cli(r archivo crear-lugar ${F} --pais "Reino Unido" --nombre Londres --lat 51.5074 --lon 0.1278
      --zona-iana Europe/London)
string(JSON londres GET "${r}" id)
cli(r archivo lugares ${F})
igual("${r}" "Europe/London" 0 zona_iana)
igual("${r}" "0.0" 0 tz)
falla(1 archivo crear-lugar ${F} --pais "Reino Unido" --nombre Nada --lat 51 --lon 0 --zona-iana Europe/Nada)
falla(1 archivo crear-lugar ${F} --pais "Reino Unido" --nombre Nada --lat 51 --lon 0)
falla(1 archivo crear-lugar ${F} --pais "Polo" --nombre Norte --lat 90 --lon 0 --zona 0)

# One place, two dates, two offsets.
cli(r archivo crear-carta ${F} --nombre Guerra --apellidos Londres --lugar ${londres}
      --local 1941-06-01T12:00:00 --modo HL)
string(JSON guerra GET "${r}" id)
igual("${r}" "2.0" zona)
cli(r archivo crear-carta ${F} --nombre Posguerra --apellidos Londres --lugar ${londres}
      --local 1950-12-13T12:00:00 --modo HL)
string(JSON posguerra GET "${r}" id)
igual("${r}" "0.0" zona)
contiene("${r}" "Europe/London, hora estándar")
cli(c carta --archivo ${F} --id ${guerra})
igual("${c}" "2.0" desfase)
igual("${c}" "1941-06-01T10:00:00" ut)
contiene("${c}" "Europe/London, horario de verano")
cli(c carta --archivo ${F} --id ${posguerra})
igual("${c}" "0.0" desfase)
igual("${c}" "1950-12-13T12:00:00" ut)

# carta with an instant and the place's zone.
cli(c carta --local 1974-03-01T22:00:00 --zona-iana America/Argentina/Buenos_Aires --lat -34.6 --lon 58.45)
igual("${c}" "-2.0" desfase)
igual("${c}" "1974-03-02T00:00:00" ut)
contiene("${c}" "America/Argentina/Buenos_Aires, horario de verano")
cli(c carta --local 1974-03-01T22:00:00 --zona -3 --lat -34.6 --lon 58.45)
igual("${c}" "-3.0" desfase)
igual("${c}" "desfase escrito a mano" fuente_desfase)

# 01:30 of 7 November 2021 in New York happened twice: refused unless an
# offset is given, which a chart then keeps.
mensaje_de(e 1 carta --local 2021-11-07T01:30:00 --zona-iana America/New_York --lat 40.71 --lon 74.0)
contiene("${e}" "ocurrió dos veces")
contiene("${e}" "--zona")
cli(c carta --local 2021-11-07T01:30:00 --zona-iana America/New_York --zona -5 --lat 40.71 --lon 74.0)
igual("${c}" "-5.0" desfase)
cli(r archivo crear-lugar ${F} --pais "Estados Unidos" --nombre "Nueva York" --lat 40.7128 --lon 74.006
      --zona-iana America/New_York)
string(JSON nuevaYork GET "${r}" id)
file(READ ${F} antes HEX)
falla(1 archivo crear-carta ${F} --nombre Hora --apellidos Doble --lugar ${nuevaYork}
        --local 2021-11-07T01:30:00 --modo HL)
file(READ ${F} despues HEX)
if(NOT antes STREQUAL despues)
  message(FATAL_ERROR "una carta rechazada cambió el archivo")
endif()
cli(r archivo crear-carta ${F} --nombre Hora --apellidos Doble --lugar ${nuevaYork}
      --local 2021-11-07T01:30:00 --modo HL --zona-carta -4)
string(JSON doble GET "${r}" id)
cli(r archivo carta ${F} --id ${doble})
igual("${r}" "-4.0" desfase_manual)
igual("${r}" "-4.0" zona)
cli(c carta --archivo ${F} --id ${doble})
igual("${c}" "2021-11-07T05:30:00" ut)

# An event at the place takes its offset too; one at an ambiguous time
# needs its own, and the day count 0 is refused as for a chart.
cli(r archivo crear-suceso ${F} --id ${guerra} --texto Boda --local 1950-12-13T12:00:00 --lugar ${londres})
falla(1 archivo crear-suceso ${F} --id ${guerra} --texto Doble --local 2021-11-07T01:30:00 --lugar ${nuevaYork})
cli(r archivo crear-suceso ${F} --id ${guerra} --texto Doble --local 2021-11-07T01:30:00 --lugar ${nuevaYork}
      --zona -5)
mensaje_de(suceso 1 archivo crear-suceso ${F} --id ${guerra} --texto Cero --local 1899-12-30T00:00:00
           --lugar ${londres})
mensaje_de(carta 1 archivo crear-carta ${F} --nombre Cero --apellidos Dia --lugar ${londres}
           --local 1899-12-30T00:00:00 --modo HL)
if(NOT suceso STREQUAL carta)
  message(FATAL_ERROR "el día 0: '${suceso}' para el suceso y '${carta}' para la carta")
endif()
# A latitude or longitude that is no number is never saved as 0.
file(READ ${F} antes HEX)
foreach(malo "--lat=nan;--lon=1" "--lat=1;--lon=nan" "--lat=1;--lon=1;--zona=nan")
  set(zona --zona=1)
  if(malo MATCHES "zona")
    set(zona "")
  endif()
  execute_process(COMMAND ${CLI} archivo crear-suceso ${F} --id ${guerra} --texto NaN
                          --local 2005-06-11T18:00:00 ${malo} ${zona}
                  OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(codigo EQUAL 0 OR error STREQUAL "")
    message(FATAL_ERROR "crear-suceso ${malo}: ${codigo} '${texto}'")
  endif()
endforeach()
file(READ ${F} despues HEX)
if(NOT antes STREQUAL despues)
  message(FATAL_ERROR "un suceso rechazado cambió el archivo")
endif()

# A chart whose event the old NaN zone damaged (zone hours -2147483648):
# the damage is made by hand, as the earlier version left it.
cli(r archivo crear-suceso ${F} --id ${posguerra} --texto Danado --local 2005-06-11T18:00:00 --lat=1 --lon=1
      --zona=13 --pais X --nombre-lugar Y)
file(READ ${F} texto)
string(ASCII 30 rs)
string(REPLACE "${rs}13${rs}0${rs}" "${rs}-2147483648${rs}0${rs}" danado "${texto}")
if(danado STREQUAL texto)
  message(FATAL_ERROR "no se pudo dañar el suceso de la prueba")
endif()
file(WRITE ${F} "${danado}")
cli(c carta --archivo ${F} --id ${posguerra})
contiene("${c}" "Danado")
igual("${c}" "0.0" desfase)
cli(r archivo sucesos ${F} --id ${posguerra})
longitud("${r}" 1)
contiene("${r}" "danado")
cli(r archivo crear-suceso ${F} --id ${posguerra} --texto Nuevo --local 2006-01-01T12:00:00 --lugar ${londres})
cli(r archivo modificar-carta ${F} --id ${posguerra} --nombre Reparada)
cli(r archivo borrar-suceso ${F} --id ${posguerra} --indice 0)
cli(r archivo carta ${F} --id ${posguerra})
longitud("${r}" 1 sucesos)
igual("${r}" "Nuevo" sucesos 0 texto)
