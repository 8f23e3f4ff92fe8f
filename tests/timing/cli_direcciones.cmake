# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_direcciones.cmake
# caelumetra-cli direcciones end to end, in an empty program folder (no
# settings, no JPL files: the analytical ephemeris).

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# Einstein (sample chart 1) at his death, 1955-04-18 06:15 UT, transit in
# Princeton. 27793 whole days give a primary arc of 75.00255 degrees; the
# progressed moment is 1879-05-29 13:05:40.959 UT (worked out by hand).
cli(e direcciones --archivo ${MUESTRA} --id 1 --objetivo-ut 1955-04-18T06:15:00 --lat 40.35 --lon 74.67)
igual("${e}" "1955-04-18T06:15:00" objetivo)
entre("${e}" 75.00255 75.00256 arco_primario)
entre("${e}" 70 80 arco_solar)
igual("${e}" "1879-05-29T13:05:40.959" secundaria_ut)
entre("${e}" 40.3499 40.3501 lugar_transito lat)
foreach(marco natal transito primaria_directa primaria_conversa secundaria arco_solar radix_transcurrido longitud_naibod)
  string(JSON n LENGTH "${e}" marcos ${marco} cuerpos)
  string(JSON m LENGTH "${e}" marcos ${marco} casas_eclipticas)
  if(NOT n EQUAL 12 OR NOT m EQUAL 12)
    message(FATAL_ERROR "marco ${marco}: ${n} cuerpos, ${m} casas")
  endif()
endforeach()
# Natal Sun 353.51 (23 Pisces); the solar-arc Sun is the progressed Sun.
entre("${e}" 353.50 353.52 marcos natal cuerpos 0 longitud)
string(JSON sec GET "${e}" marcos secundaria cuerpos 0 longitud)
igual("${e}" ${sec} marcos arco_solar cuerpos 0 longitud)
igual("${e}" Fortuna marcos primaria_directa cuerpos 11 nombre)

# From an instant and a place, target equal to birth: no arcs, and the
# transit is cast at the natal place.
cli(n direcciones --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --objetivo-ut 1990-05-05T10:00:00)
entre("${n}" 0 0 arco_primario)
entre("${n}" 0 1e-9 arco_solar)
entre("${n}" 52 52 lugar_transito lat)
entre("${n}" -13 -13 lugar_transito lon)
igual("${n}" "1990-05-05T10:00:00" secundaria_ut)
string(JSON asc GET "${n}" marcos natal casas_ascensionales 0)
igual("${n}" ${asc} marcos primaria_directa casas_ascensionales 0)
# Primary directions "con latitud" by default: at arc 0 the Moon (4.97 of
# latitude here) sits at the degree that rises with it, not at its own.
# --sin-latitud directs its ecliptic degree: at arc 0 every point is natal.
igual("${n}" "con latitud" direcciones_primarias)
string(JSON lunaNatal GET "${n}" marcos natal cuerpos 1 longitud)
string(JSON lunaDirigida GET "${n}" marcos primaria_directa cuerpos 1 longitud)
if(lunaNatal STREQUAL lunaDirigida)
  message(FATAL_ERROR "la Luna con latitud no deberia volver a su longitud natal: ${lunaDirigida}")
endif()
cli(sl direcciones --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --objetivo-ut 1990-05-05T10:00:00 --sin-latitud)
igual("${sl}" "sin latitud" direcciones_primarias)
# CMake compares reals but cannot subtract them: the first four decimals
# of every directed longitude are the natal ones.
foreach(i RANGE 11)
  string(JSON natal GET "${sl}" marcos natal cuerpos ${i} longitud)
  string(JSON dirigida GET "${sl}" marcos primaria_directa cuerpos ${i} longitud)
  string(REGEX MATCH "^[0-9]+\\.[0-9][0-9][0-9][0-9]" natal "${natal}")
  string(REGEX MATCH "^[0-9]+\\.[0-9][0-9][0-9][0-9]" dirigida "${dirigida}")
  if(NOT natal STREQUAL dirigida)
    message(FATAL_ERROR "sin latitud, arco 0: cuerpo ${i} en ${dirigida} y no en ${natal}")
  endif()
endforeach()
# --lat-transito/--lon-transito move the transit chart.
cli(t direcciones --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --objetivo-ut 2020-01-01T00:00:00
    --lat-transito -33.9 --lon-transito -151.2)
entre("${t}" -33.9001 -33.8999 lugar_transito lat)
cli(x --texto direcciones --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --objetivo-ut 2020-01-01T00:00:00)
if(NOT x MATCHES "Arco primario: +29\\.23")
  message(FATAL_ERROR "texto de direcciones inesperado: ${x}")
endif()

# A birth of the years 1 to 99 has no primary or secondary directions nor
# solar arc (the directions take dates of the years 100 to 9999): every
# command that shows them refuses with the same reason rather than print
# empty frames. Earlier births (astronomical years) and year 100 have them.
set(ANTIGUA --ut 0050-01-01T12:00:00 --lat 40 --lon 3)
set(MOTIVO "^Las direcciones primarias y secundarias y el arco solar no se calculan para un nacimiento de los años 1 a 99 \\(esta carta nace en el año 50\\)\\.\n$")
set(ordenes "direcciones" "informe progresiones")
if(RUEDA)
  foreach(marco primaria_directa primaria_conversa secundaria arco_solar)
    list(APPEND ordenes "rueda --salida ${CARPETA}/antigua.png --exterior ${marco}")
  endforeach()
endif()
foreach(orden IN LISTS ordenes)
  separate_arguments(partes UNIX_COMMAND "${orden}")
  falla_con(1 "${MOTIVO}" ${partes} ${ANTIGUA} --objetivo-ut 0500-01-01T00:00:00)
endforeach()
if(EXISTS ${CARPETA}/antigua.png)
  message(FATAL_ERROR "una rueda rechazada dejo su archivo")
endif()
if(RUEDA)
  # Frames that do not need the birth's date are still drawn.
  cli(r rueda --salida ${CARPETA}/antigua.png --exterior transito ${ANTIGUA} --objetivo-ut 0500-01-01T00:00:00)
  igual("${r}" 12 cuerpos_exterior)
endif()
foreach(nacimiento -0050-01-01T12:00:00 0100-01-01T12:00:00)
  cli(d direcciones --ut ${nacimiento} --lat 40 --lon 3 --objetivo-ut 0500-01-01T00:00:00)
  foreach(marco primaria_directa primaria_conversa secundaria arco_solar)
    string(JSON n ERROR_VARIABLE nulo LENGTH "${d}" marcos ${marco} cuerpos)
    if(NOT n EQUAL 12)
      message(FATAL_ERROR "${nacimiento}: marco ${marco} vacio (${nulo})")
    endif()
  endforeach()
  string(JSON s GET "${d}" secundaria_ut)
  if(s STREQUAL "" OR s STREQUAL "null")
    message(FATAL_ERROR "${nacimiento}: sin dirección secundaria")
  endif()
endforeach()

# Refused input exits 1, bad usage 2.
falla(1 direcciones --archivo ${MUESTRA} --id 999 --objetivo-ut 2000-01-01T00:00:00)
falla(1 direcciones --archivo ${MUESTRA} --id 1 --objetivo-ut 0050-01-01T00:00:00)
falla(1 direcciones --archivo ${MUESTRA} --id 1 --objetivo-ut 2000-02-30T00:00:00)
falla(1 direcciones --archivo ${MUESTRA} --id 1 --objetivo-ut 2000-01-01T00:00:00 --lat-transito 95 --lon-transito 0)
falla(1 direcciones --ut 1990-05-05T10:00:00 --objetivo-ut 2000-01-01T00:00:00)
falla(1 direcciones --ut 1990-05-05T10:00:00 --lat 90 --lon 0 --objetivo-ut 2000-01-01T00:00:00)
falla(1 direcciones --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --objetivo-ut 2000-01-01T00:00:00
      --lat-transito -90 --lon-transito 0)
falla(2 direcciones --archivo ${MUESTRA} --id 1)
falla(2 direcciones --archivo ${MUESTRA} --id 1 --objetivo-ut 2000-01-01T00:00:00 --lat-transito 10)
falla(2 direcciones --archivo ${MUESTRA} --ut 1990-05-05T10:00:00 --id 1 --objetivo-ut 2000-01-01T00:00:00)
