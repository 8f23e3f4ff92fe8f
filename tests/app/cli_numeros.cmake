# Run by CTest: cmake -DCLI=... -DCARPETA=... -DMUESTRA=... -P cli_numeros.cmake
# Every numeric option of every subcommand takes plain decimal numbers only.
# The options are found in the help of each subcommand (by their type, REAL
# or ENTERO), so that a subcommand added later is covered too; each one is
# given each hostile number and must refuse it as a usage error (exit 2)
# whose Spanish message names the option and the fault.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

# Every subcommand path ("archivo crear-lugar") with its numeric options as
# "path|option|class" (real, entero, natural).
set(opciones "")
set(pendientes "-")
while(pendientes)
  list(POP_FRONT pendientes camino)
  if(camino STREQUAL "-")
    set(camino "")
  endif()
  string(REPLACE " " ";" args "${camino}")
  execute_process(COMMAND ${CLI} ${args} --help OUTPUT_VARIABLE ayuda RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "caelumetra-cli ${camino} --help -> ${codigo}")
  endif()
  ordenes_de("${ayuda}" subordenes)
  foreach(sub IN LISTS subordenes)
    list(APPEND pendientes "${camino} ${sub}")
  endforeach()
  string(REGEX MATCHALL "\n  (-[a-zA-Z],)?--[a-z0-9-]+ (REAL|ENTERO|NATURAL|FLOAT|INT|UINT)" encontradas "${ayuda}")
  foreach(e IN LISTS encontradas)
    string(REGEX MATCH "(--[a-z0-9-]+) ([A-Z]+)" _ "${e}")
    set(opcion ${CMAKE_MATCH_1})
    set(tipo ${CMAKE_MATCH_2})
    set(clase real)
    if(tipo MATCHES "^(ENTERO|INT)$")
      set(clase entero)
    elseif(tipo MATCHES "^(NATURAL|UINT)$")
      set(clase natural)
    endif()
    string(STRIP "${camino}" c)
    list(APPEND opciones "${c}|${opcion}|${clase}")
  endforeach()
endwhile()

list(LENGTH opciones n)
if(n LESS 30)
  message(FATAL_ERROR "solo ${n} opciones numéricas encontradas: ${opciones}")
endif()
foreach(esperada "carta|--lat|real" "archivo crear-suceso|--zona|real" "archivo crear-carta|--sexo|entero"
                 "posiciones|--jd-tt|real" "archivo modificar-carta|--sexo|entero" "atlas|--max|natural")
  list(FIND opciones "${esperada}" encontrada)
  if(encontrada EQUAL -1)
    message(FATAL_ERROR "no se encontró ${esperada} entre ${opciones}")
  endif()
endforeach()

# Each hostile number with the fault the message must say, by class.
set(hostiles_real
  "nan|no es un número finito" "inf|no es un número finito"
  "0x10|no tiene el formato esperado: escriba el número en decimal"
  "1,5|no tiene el formato esperado: use punto decimal \\(1\\.5\\)"
  "1e400|es demasiado grande para un número real")
set(hostiles_entero
  "nan|no es un número finito" "0x10|no tiene el formato esperado: escriba el número en decimal"
  "1,5|no tiene el formato esperado: se espera un número entero"
  "2147483648|está fuera del intervalo permitido \\(-2147483648 a 2147483647\\)")
set(hostiles_natural
  "nan|no es un número finito" "0x10|no tiene el formato esperado: escriba el número en decimal"
  "-1|está fuera del intervalo permitido \\(0 a 4294967295\\)")

# The message for `valor` of option `opcion` of the subcommand `camino`.
function(hostil camino opcion valor falta)
  string(REPLACE " " ";" args "${camino}")
  string(REPLACE "." "\\." valorLiteral "${valor}")
  falla_con(2 "^Uso incorrecto: el valor \"?${valorLiteral}\"? de ${opcion} ${falta}" ${args} ${opcion}=${valor})
endfunction()

set(vistas 0)
foreach(o IN LISTS opciones)
  string(REPLACE "|" ";" partes "${o}")
  list(GET partes 0 camino)
  list(GET partes 1 opcion)
  list(GET partes 2 clase)
  foreach(h IN LISTS hostiles_${clase})
    string(REPLACE "|" ";" par "${h}")
    list(GET par 0 valor)
    list(GET par 1 falta)
    hostil("${camino}" ${opcion} ${valor} "${falta}")
    math(EXPR vistas "${vistas} + 1")
  endforeach()
endforeach()
# Other spellings of the same faults, on one option of each class.
foreach(h "-inf|no es un número finito" "Infinity|no es un número finito" "-nan|no es un número finito"
          "12abc|no tiene el formato esperado\\." "1,5e3|no tiene el formato esperado: use punto decimal \\(1\\.5e3\\)"
          "0X1p4|no tiene el formato esperado: escriba el número en decimal")
  string(REPLACE "|" ";" par "${h}")
  list(GET par 0 valor)
  list(GET par 1 falta)
  hostil("carta" --lat ${valor} "${falta}")
endforeach()
foreach(h "1.5|no tiene el formato esperado: se espera un número entero"
          "1e3|no tiene el formato esperado: se espera un número entero"
          "-2147483649|está fuera del intervalo permitido \\(-2147483648 a 2147483647\\)"
          "99999999999999999999|está fuera del intervalo permitido")
  string(REPLACE "|" ";" par "${h}")
  list(GET par 0 valor)
  list(GET par 1 falta)
  hostil("archivo carta" --id ${valor} "${falta}")
endforeach()
falla_con(2 "^Uso incorrecto: a la opción --lat le falta su valor\\." carta --lat=)
message(STATUS "${n} opciones numéricas, ${vistas} números hostiles rechazados")

# The faults of the campaign, on the commands where they were found: no
# event with a zone or a place that is not a number reaches the file.
cli(a archivo crear ${CARPETA}/datos.clm)
cli(a archivo crear-lugar ${CARPETA}/datos.clm --pais Chile --nombre Santiago --lat=-33.45 --lon=70.66 --zona=-4)
string(JSON lugar GET "${a}" id)
cli(c archivo crear-carta ${CARPETA}/datos.clm --nombre Ana --apellidos Paz --lugar ${lugar} --local 1980-05-01T10:30:00
    --modo HL)
string(JSON carta GET "${c}" id)
file(READ ${CARPETA}/datos.clm antes)
foreach(malo "--zona=nan" "--lat=nan" "--lon=nan" "--lat=0x10" "--zona=inf")
  set(lugar --lat=1 --lon=1 --zona=1)
  string(REGEX MATCH "^--[a-z]+" nombre "${malo}")
  list(FILTER lugar EXCLUDE REGEX "^${nombre}=")
  falla_con(2 "de ${nombre} " archivo crear-suceso ${CARPETA}/datos.clm --id ${carta} --texto T
            --local 2005-06-11T18:00:00 ${lugar} ${malo})
endforeach()
falla_con(2 "el valor \"1,5\" de --lat no tiene el formato esperado: use punto decimal \\(1\\.5\\)"
          archivo crear-lugar ${CARPETA}/datos.clm --pais Chile --nombre X --lat=1,5 --lon=0 --zona=0)
falla_con(2 "el valor 2147483648 de --sexo está fuera del intervalo permitido"
          archivo modificar-carta ${CARPETA}/datos.clm --id ${carta} --sexo=2147483648)
file(READ ${CARPETA}/datos.clm despues)
if(NOT antes STREQUAL despues)
  message(FATAL_ERROR "un número rechazado cambió el archivo de datos")
endif()

# Plain decimal writings are read as ever; leading zeros in base ten.
cli(p1 carta --ut 2000-01-01T12:00:00 --lat=+40.5 --lon=-.5)
cli(p2 carta --ut 2000-01-01T12:00:00 --lat=4.05e1 --lon=-0.5)
string(JSON asc1 GET "${p1}" ascendente)
string(JSON asc2 GET "${p2}" ascendente)
if(NOT asc1 STREQUAL asc2)
  message(FATAL_ERROR "+40.5 y 4.05e1 no dan el mismo ascendente: ${asc1} ${asc2}")
endif()
cli(l archivo carta ${CARPETA}/datos.clm --id 00${carta})
igual("${l}" ${carta} id)
cli(l archivo modificar-carta ${CARPETA}/datos.clm --id ${carta} --sexo=00)
igual("${l}" 0 sexo)
falla_con(1 "No existe la carta con id 10 " archivo carta ${CARPETA}/datos.clm --id 010)
