# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_calculos.cmake
# The program folder is an empty temporary one: no settings, no JPL files.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# tiempo: Delta T at J2000 is 63.83 s; the equation of time is about -3.3 min.
cli(t tiempo --ut 2000-01-01T12:00:00)
igual("${t}" "2000-01-01T12:00:00" ut)
entre("${t}" 2451544.9999999 2451545.0000001 jd_ut)
entre("${t}" 63.82 63.84 delta_t)
entre("${t}" 23.4392 23.4394 oblicuidad_media)
entre("${t}" 18.69 18.70 tiempo_sideral)
entre("${t}" -3.4 -3.2 ecuacion_tiempo)
cli(t --texto tiempo --ut -0043-03-15T12:00:00)
if(NOT t MATCHES "Ut: +-0043-03-15T12:00:00")
  message(FATAL_ERROR "texto de tiempo inesperado: ${t}")
endif()

# posiciones: the eleven bodies at J2000 (Sun 280.37, Meeus 25.b-like).
cli(p posiciones --jd-tt 2451545)
igual("${p}" VSOP87 motor)
longitud("${p}" 11 cuerpos)
igual("${p}" Sol cuerpos 0 nombre)
entre("${p}" 280.36 280.38 cuerpos 0 longitud)
igual("${p}" 1 cuerpos 10 retrogrado)

# carta from an instant and a place: zone -3 at 22:00 is 01:00 UT next day.
cli(c carta --local 1974-03-01T22:00:00 --zona -3 --lat -34.6 --lon 58.45 --vectores)
igual("${c}" "1974-03-02T01:00:00" ut)
igual("${c}" -3.0 zona)
longitud("${c}" 12 cuerpos)
longitud("${c}" 12 casas_eclipticas)
longitud("${c}" 12 casas_ascensionales)
igual("${c}" Fortuna cuerpos 11 nombre)
string(JSON n LENGTH "${c}" vectores)
if(n LESS 66)
  message(FATAL_ERROR "pocos vectores: ${n}")
endif()

# carta from the sample data file: Einstein, Ascendant about 11 Cancer.
cli(e carta --archivo ${MUESTRA} --id 1)
igual("${e}" 1 lmt)
entre("${e}" 101 102.5 ascendente)
string(JSON tieneVectores ERROR_VARIABLE sinVectores GET "${e}" vectores)
if(NOT sinVectores)
  message(FATAL_ERROR "vectores sin --vectores")
endif()

# Refused input exits 1, bad usage 2; never a partial document.
falla(1 tiempo --ut 2023-02-29T00:00:00)
falla(1 carta --ut 0000-06-01T00:00:00 --lat 0 --lon 0)
falla(1 carta --ut 2000-01-01T00:00:00 --lat 95 --lon 0)
falla(1 carta --archivo ${MUESTRA} --id 999)
falla(1 carta --archivo ${CARPETA}/no_existe.clm --id 1)
falla(2 tiempo)
falla(2 carta --archivo ${MUESTRA})
falla(2 posiciones --jd-tt 2451545 --ut 2000-01-01T12:00:00)
