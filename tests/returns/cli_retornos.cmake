# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -DESCRITOR=... -P cli_retornos.cmake
# caelumetra-cli retorno, lunacion and lugares-favorables end to end: the
# analytical ephemeris first (an empty program folder), then a JPL file for
# the planets, which need one.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# Einstein (sample chart 1): his Sun at 353.51 (23 Pisces). The next two
# solar returns after 2024-06-01, cast at his birth place; each instant
# gives the Sun back and its chart is that of a 14-15 March.
cli(s retorno --cuerpo sol --archivo ${MUESTRA} --id 1 --desde 2024-06-01T00:00:00 --n 2)
igual("${s}" sol cuerpo)
igual("${s}" VSOP87 motor)
entre("${s}" 353.50 353.52 longitud_natal)
longitud("${s}" 2 retornos)
string(JSON primero GET "${s}" retornos 0 ut)
if(NOT primero MATCHES "^2025-03-1[345]T")
  message(FATAL_ERROR "retorno solar de 2025: ${primero}")
endif()
string(JSON segundo GET "${s}" retornos 1 ut)
if(NOT segundo MATCHES "^2026-03-1[345]T")
  message(FATAL_ERROR "retorno solar de 2026: ${segundo}")
endif()
entre("${s}" 353.50 353.52 retornos 0 carta cuerpos 0 longitud)
longitud("${s}" 12 retornos 0 carta casas_ascensionales)
# Cast elsewhere with --lat/--lon (west positive).
cli(o retorno --cuerpo sol --archivo ${MUESTRA} --id 1 --desde 2024-06-01T00:00:00 --lat -34.6 --lon 58.45)
entre("${o}" -34.6 -34.6 lugar lat)
entre("${o}" 58.45 58.45 lugar lon)
igual("${o}" ${primero} retornos 0 ut)

# Three lunar returns of a chart given by its instant: a sidereal month apart.
cli(l retorno --cuerpo luna --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2024-01-01T00:00:00 --n 3)
longitud("${l}" 3 retornos)
string(JSON j0 GET "${l}" retornos 0 jd_ut)
if(j0 LESS 2460310.5 OR j0 GREATER 2460338.5)
  message(FATAL_ERROR "primer retorno lunar: ${j0}")
endif()
# The text output: one line per return.
cli(t --texto retorno --cuerpo nodo --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2000-01-01T00:00:00)
if(NOT t MATCHES "^Retorno de nodo .*\n1  2008-")
  message(FATAL_ERROR "retorno del nodo en texto: ${t}")
endif()

# The planets need a JPL file.
falla(1 retorno --cuerpo venus --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2001-01-01T00:00:00)
falla(2 retorno --cuerpo pluton --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2001-01-01T00:00:00)
falla(2 retorno --cuerpo luna --ut 1990-05-05T10:00:00 --lat 52 --lon -13)
falla(1 retorno --cuerpo luna --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2024-02-30T00:00:00)
falla(2 retorno --cuerpo luna --ut 1990-05-05T10:00:00 --lat 52 --lon -13 --desde 2024-01-01T00:00:00 --n 0)
falla(1 retorno --cuerpo sol --archivo ${MUESTRA} --id 1 --desde 2024-06-01T00:00:00 --lat 90 --lon 0)

# Lunations: the new moon of April 2024 (the eclipse of the 8th, 18:21 UT)
# and the first full moon of August 2023 (the 1st, 18:32 UT).
cli(n lunacion --fase nueva --anio 2024 --mes 4 --lat 40.42 --lon 3.7)
igual("${n}" nueva fase)
igual("${n}" VSOP87 motor)
string(JSON ut GET "${n}" ut)
if(NOT ut MATCHES "^2024-04-08T18:2")
  message(FATAL_ERROR "luna nueva de abril de 2024: ${ut}")
endif()
entre("${n}" 19.3 19.5 longitud_sol)
entre("${n}" 19.3 19.5 longitud_luna)
cli(f lunacion --fase llena --anio 2023 --mes 8)
string(JSON ut GET "${f}" ut)
if(NOT ut MATCHES "^2023-08-01T18:3")
  message(FATAL_ERROR "luna llena de agosto de 2023: ${ut}")
endif()
falla(1 lunacion --fase llena --anio 2018 --mes 2)
falla(2 lunacion --fase creciente --anio 2024 --mes 4)
falla(2 lunacion --fase nueva --anio 2024 --mes 13)

# Favourable places of the 2024 return for the Sun and the Moon.
cli(p lugares-favorables --archivo ${MUESTRA} --id 1 --anio 2024 --puntos sol,luna)
longitud("${p}" 12 lugares)
longitud("${p}" 2 puntos)
igual("${p}" Aries lugares 0 nombre_signo)
igual("${p}" 2 puntos 1 objetivo)
cli(p2 lugares-favorables --archivo ${MUESTRA} --id 1 --anio 2024 --puntos 1,casa10 --lat-referencia 10)
igual("${p2}" 22 puntos 1 objetivo)
entre("${p2}" 10 10 latitud_referencia)
falla(1 lugares-favorables --archivo ${MUESTRA} --id 1 --anio 2024 --puntos sol,ceres)
falla(1 lugares-favorables --archivo ${MUESTRA} --id 1 --anio 2024 --lat-referencia 90)

# With a JPL file (1999-12-23 .. 2005-08-31): Mercury's returns in 2002.
file(MAKE_DIRECTORY ${CARPETA}/jpl)
execute_process(COMMAND ${ESCRITOR} ${CARPETA}/jpl/lnxp2000p2005.431 2451536.5 64 RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "no se pudo escribir el archivo JPL de prueba")
endif()
cli(m retorno --cuerpo mercurio --ut 2000-02-10T12:00:00 --lat 52 --lon -13 --desde 2002-01-01T00:00:00 --n 2)
igual("${m}" JPL motor)
longitud("${m}" 2 retornos)
igual("${m}" JPL retornos 1 carta motor)
# Beyond the file the returns cannot be shown.
falla(1 retorno --cuerpo saturno --ut 2000-02-10T12:00:00 --lat 52 --lon -13 --desde 2002-01-01T00:00:00)
