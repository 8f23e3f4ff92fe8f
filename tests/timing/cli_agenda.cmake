# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_agenda.cmake
# caelumetra-cli agenda end to end, in an empty program folder (no
# settings, no JPL files: the analytical ephemeris).

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# Einstein (sample chart 1, natal Sun 353.51) in January 1955: Mars, Jupiter
# and Saturn transiting against his Sun.
cli(j agenda --archivo ${MUESTRA} --id 1 --modo TE --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00
    --foco 1 --planetas 5,6,7)
igual("${j}" TE modo)
igual("${j}" "1955-01-01T00:00:00" desde)
igual("${j}" "1955-02-01T00:00:00" hasta)
igual("${j}" VSOP87 motor)
igual("${j}" "" truncado)
string(JSON tipo TYPE "${j}" truncado)
if(NOT tipo STREQUAL "NULL")
  message(FATAL_ERROR "truncado debe ser null: ${tipo}")
endif()
# Mars meets the Sun on 6 January: exact at the Sun's degree, between its
# entry and exit half a degree either side.
igual("${j}" Marte eventos 0 movil nombre)
igual("${j}" planeta eventos 0 movil tipo)
igual("${j}" Sol eventos 0 blanco nombre)
igual("${j}" 0 eventos 0 aspecto)
string(JSON partil GET "${j}" eventos 0 partil)
if(NOT partil MATCHES "^1955-01-06T")
  message(FATAL_ERROR "partil de Marte: ${partil}")
endif()
entre("${j}" 353.5076 353.5077 eventos 0 posicion_partil)
entre("${j}" 353.5076 353.5077 eventos 0 blanco posicion)
entre("${j}" 353.0076 353.0077 eventos 0 posicion_entrada)
string(JSON entrada GET "${j}" eventos 0 entrada)
string(JSON salida GET "${j}" eventos 0 salida)
if(NOT entrada STRLESS partil OR NOT partil STRLESS salida)
  message(FATAL_ERROR "entrada ${entrada}, partil ${partil}, salida ${salida} fuera de orden")
endif()

# The same as the window's grid, and as a calendar.
cli(t --texto agenda --archivo ${MUESTRA} --id 1 --modo TE --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00
    --foco 1 --planetas 5 --ics ${CARPETA}/agenda.ics)
if(NOT t MATCHES "Planeta \\[Transito Ecliptico\\] - Planeta \\[Foco\\]\nTransito \\| Inicio \\[Fecha-Hora HL\\]")
  message(FATAL_ERROR "rejilla: ${t}")
endif()
if(NOT t MATCHES "\nMarte 0° Sol 23° 30' 27\" PIS \\| 05/ene/1955 ")
  message(FATAL_ERROR "fila de Marte: ${t}")
endif()
# file(READ) drops carriage returns; the lines' CR LF ends are looked at in hex.
file(READ ${CARPETA}/agenda.ics ics)
file(READ ${CARPETA}/agenda.ics hex HEX)
string(FIND "${ics}" "BEGIN:VCALENDAR\nVERSION:2.0\n" inicio)
string(FIND "${ics}" "SUMMARY:Albert Einstein: Marte [TE] Conjuncion Sol natal\n" resumen)
if(NOT inicio EQUAL 0 OR resumen LESS 0 OR NOT hex MATCHES "^424547494e3a5643414c454e4441520d0a")
  message(FATAL_ERROR "calendario: ${ics}")
endif()

# Directions: the progressed Moon against its natal place, a tight 3' orb.
cli(d agenda --archivo ${MUESTRA} --id 1 --modo DS --desde 1900-01-01T00:00:00 --hasta 1910-01-01T00:00:00 --foco 2
    --orbe 0.05)
igual("${d}" DS modo)
entre("${d}" 0.05 0.05 orbe)
string(JSON n LENGTH "${d}" eventos)
if(n LESS 5)
  message(FATAL_ERROR "DS: ${n} eventos")
endif()

# An instant and a place, with a transit place of its own.
cli(i agenda --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --modo TE --pares casa-planeta --casas 1,10
    --desde 2024-01-01T00:00:00 --hasta 2024-01-02T00:00:00 --lat-transito 40.4 --lon-transito 3.7 --aspectos 0)
igual("${i}" casa eventos 0 movil tipo)
entre("${i}" 40.4 40.4 lugar_transito lat)

# Refusals: status 1 with a Spanish message; bad usage 2.
falla(1 agenda --archivo ${MUESTRA} --id 1 --modo XX --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00)
falla(1 agenda --archivo ${MUESTRA} --id 1 --modo TE --desde 1955-02-01T00:00:00 --hasta 1955-01-01T00:00:00)
falla(1 agenda --archivo ${MUESTRA} --id 1 --modo TE --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00 --aspectos 13)
falla(1 agenda --archivo ${MUESTRA} --id 1 --modo DS --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00 --orbe 0.2)
falla(1 agenda --archivo ${MUESTRA} --id 1 --modo DPD --desde 1900-01-01T00:00:00 --hasta 1940-01-01T00:00:00)
falla(1 agenda --archivo ${MUESTRA} --id 1 --modo TE --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00 --planetas 0)
falla(2 agenda --archivo ${MUESTRA} --id 1 --desde 1955-01-01T00:00:00 --hasta 1955-02-01T00:00:00)
