# Run by CTest: cmake -DCLI=... -DCARPETA=... -P cli_entrada.cmake
# What caelumetra-cli accepts and how it refuses: civil time across the
# calendar change, the one allowed range of years, the parser's errors in
# Spanish with exit 2, never a null where a number is promised, and text
# tables aligned by characters.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# The command fails with `esperado`, nothing on stdout, and a message on
# stderr that matches `patron` and holds none of the parser's English.
function(rechaza esperado patron)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL ${esperado} OR NOT texto STREQUAL "" OR NOT error MATCHES "${patron}")
    message(FATAL_ERROR "caelumetra-cli ${ARGN}: ${codigo} '${texto}' '${error}' (se esperaba ${esperado}, '${patron}')")
  endif()
  if(error MATCHES "required|not in range|excludes|requires|not expected|Could not convert|Expected")
    message(FATAL_ERROR "mensaje en inglés: ${error}")
  endif()
endfunction()

# Civil time to UT on the Julian day of the civil date's own calendar: the
# day before 15 October 1582 is 4 October; 44 BC has no 29 February.
cli(c carta --local 1582-10-15T00:30:00 --zona 1 --lat 0 --lon 0)
igual("${c}" "1582-10-04T23:30:00" ut)
entre("${c}" 2299160.479 2299160.482 jd)
cli(c carta --local -0043-03-01T01:00:00 --zona 3 --lat 0 --lon 0)
igual("${c}" "-0043-02-28T22:00:00" ut)
cli(c carta --local 1501-03-01T01:00:00 --zona 3 --lat 0 --lon 0)
igual("${c}" "1501-02-28T22:00:00" ut)
cli(t posiciones --ut 1582-10-04T23:30:00)
# The secondary direction counts from the same birth whichever way it was
# given: civil time across the calendar change or universal time.
foreach(par "1582-10-04T23:30:00 -1 1582-10-15T00:30:00" "-0043-03-01T01:00:00 3 -0043-02-28T22:00:00"
            "1500-03-01T01:00:00 3 1500-02-29T22:00:00")
  separate_arguments(p UNIX_COMMAND "${par}")
  list(GET p 0 local)
  list(GET p 1 zona)
  list(GET p 2 ut)
  cli(d1 direcciones --local ${local} --zona ${zona} --lat 40 --lon -3 --objetivo-ut 1612-01-01T00:00:00)
  cli(d2 direcciones --ut ${ut} --lat 40 --lon -3 --objetivo-ut 1612-01-01T00:00:00)
  string(JSON s1 GET "${d1}" secundaria_ut)
  string(JSON s2 GET "${d2}" secundaria_ut)
  if(NOT s1 STREQUAL s2)
    message(FATAL_ERROR "dirección secundaria de ${local} ${zona}: ${s1} en lugar de ${s2}")
  endif()
endforeach()
cli(c carta --local 1500-03-01T01:00:00 --zona 3 --lat 0 --lon 0)
igual("${c}" "1500-02-29T22:00:00" ut)
entre("${c}" 2268992.417 2268992.422 jd)

# One allowed range, years -9998 to 9999, for every entry.
foreach(orden "tiempo --ut" "posiciones --ut" "carta --lat 0 --lon 0 --ut")
  separate_arguments(partes UNIX_COMMAND "${orden}")
  rechaza(1 "fuera del rango permitido" ${partes} 999999-12-31T00:00:00)
  rechaza(1 "fuera del rango permitido" ${partes} -9999-12-31T00:00:00)
endforeach()
rechaza(1 "fuera del rango permitido" posiciones --jd-tt 1e20)
rechaza(1 "fuera del rango permitido" posiciones --jd-tt -1e308)
rechaza(1 "fuera del rango permitido" carta --local 9999-12-31T23:00:00 --zona -2 --lat 0 --lon 0)
rechaza(1 "fuera del rango permitido" direcciones --ut -20000-01-01T00:00:00 --lat 0 --lon 0 --objetivo-ut 2000-01-01T00:00:00)
cli(a archivo crear ${CARPETA}/datos.clm)
cli(a archivo crear-pais ${CARPETA}/datos.clm --nombre España)
cli(a archivo crear-lugar ${CARPETA}/datos.clm --pais España --nombre Logroño --lat 42.47 --lon 2.45 --zona 1)
string(JSON lugar GET "${a}" id)
rechaza(1 "fuera del rango permitido" archivo crear-carta ${CARPETA}/datos.clm --nombre A --apellidos B
  --lugar ${lugar} --local 12000-01-01T00:00:00 --modo HL)
# An empty option is a bad instant, not a missing one (CMake drops empty
# arguments, so a shell passes it).
if(UNIX)
  foreach(orden "tiempo --ut ''" "posiciones --ut ''" "carta --ut '' --lat 0 --lon 0")
    execute_process(COMMAND sh -c "\"${CLI}\" ${orden}" OUTPUT_VARIABLE texto ERROR_VARIABLE error
                    RESULT_VARIABLE codigo)
    if(NOT codigo EQUAL 1 OR NOT texto STREQUAL "" OR NOT error MATCHES "Instante no válido")
      message(FATAL_ERROR "${orden}: ${codigo} '${texto}' '${error}'")
    endif()
  endforeach()
endif()
rechaza(2 "a la opción --ut le falta su valor" tiempo --ut=)
# A birth at day count 0 would read back without a date.
rechaza(1 "sin fecha" archivo crear-carta ${CARPETA}/datos.clm --nombre A --apellidos B
  --lugar ${lugar} --local 1899-12-30T00:00:00 --modo TU)

# The parser's own errors: Spanish, exit 2.
rechaza(2 "falta la opción obligatoria --ut" tiempo)
rechaza(2 "el valor 95 de --lat está fuera del intervalo permitido \\(-90 a 90\\)"
  archivo crear-lugar ${CARPETA}/datos.clm --pais España --nombre X --lat 95 --lon 0 --zona 0)
rechaza(2 "el valor \"abc\" de --lat no tiene el formato esperado" carta --ut 2000-01-01T00:00:00 --lat abc --lon 0)
rechaza(2 "--local necesita también --zona" carta --local 2000-01-01T00:00:00 --lat 0 --lon 0)
rechaza(2 "no se pueden usar juntas" posiciones --ut 2000-01-01T00:00:00 --jd-tt 2451545)
rechaza(2 "no se reconoce: --nada" tiempo --ut 2000-01-01T00:00:00 --nada)
# A missing subcommand lists every one the command takes, in the order of
# its help: the program's own, or those of archivo.
foreach(camino "" "archivo")
  execute_process(COMMAND ${CLI} ${camino} --help OUTPUT_VARIABLE ayuda)
  ordenes_de("${ayuda}" nombres)
  list(LENGTH nombres n)
  if(n LESS 5)
    message(FATAL_ERROR "'${camino} --help' lista ${n} órdenes: ${nombres}")
  endif()
  list(POP_BACK nombres ultima)
  list(JOIN nombres ", " lista)
  rechaza(2 "^Uso incorrecto: falta la orden \\(${lista} o ${ultima}\\)\\. Consulte caelumetra-cli --help\\.\n$" ${camino})
endforeach()
rechaza(2 "no es ninguno de los admitidos" archivo crear-carta ${CARPETA}/datos.clm --nombre A --apellidos B
  --lugar ${lugar} --local 2000-01-01T00:00:00 --modo XX)

# Extreme but allowed inputs give numbers everywhere: no null in any
# answer; a number that is not finite is refused, never printed as null.
foreach(instante -9998-01-01T00:00:00 9999-12-31T23:00:00)
  cli(p posiciones --ut ${instante})
  if(p MATCHES "null")
    message(FATAL_ERROR "posiciones --ut ${instante} con null: ${p}")
  endif()
  foreach(lat 89.9 -89.9)
    foreach(lon 180 -180)
      cli(c carta --ut ${instante} --lat ${lat} --lon ${lon})
      if(c MATCHES "null")
        message(FATAL_ERROR "carta --ut ${instante} --lat ${lat} --lon ${lon} con null: ${c}")
      endif()
    endforeach()
  endforeach()
endforeach()
rechaza(1 "sin llegar a los polos" carta --ut 2000-01-01T00:00:00 --lat 90 --lon 0)

# Longitudes of posiciones in [0, 360).
cli(p posiciones --jd-tt 2451545)
foreach(i RANGE 10)
  entre("${p}" 0 359.99999999999 cuerpos ${i} longitud)
endforeach()

# --texto tables pad by characters: every line of the places table is as
# wide as the header once "ñ" counts as one character.
cli(t --texto archivo lugares ${CARPETA}/datos.clm)
string(REPLACE "ñ" "n" t "${t}")
string(REPLACE "\n" ";" lineas "${t}")
set(ancho "")
foreach(linea IN LISTS lineas)
  if(linea STREQUAL "")
    continue()
  endif()
  string(LENGTH "${linea}" n)
  if(ancho STREQUAL "")
    set(ancho ${n})
  elseif(NOT n EQUAL ancho)
    message(FATAL_ERROR "tabla desalineada (${n} en lugar de ${ancho}): ${t}")
  endif()
endforeach()
