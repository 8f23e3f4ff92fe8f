# Helpers of the caelumetra-cli end-to-end scripts (run by CTest with
# cmake -P). The script sets CLI (the program) and CARPETA (an empty
# program folder of its own, made here and pointed at by CAELUMETRA_HOME).

set(ENV{CAELUMETRA_HOME} ${CARPETA})
file(REMOVE_RECURSE ${CARPETA})
file(MAKE_DIRECTORY ${CARPETA})

# Runs caelumetra-cli with the arguments; it must succeed. Its output goes
# to the variable `salida`.
function(cli salida)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "caelumetra-cli ${ARGN} -> ${codigo}: ${error}")
  endif()
  set(${salida} "${texto}" PARENT_SCOPE)
endfunction()

# The command fails with exit status `esperado`, a message on stderr and
# nothing on stdout.
function(falla esperado)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL ${esperado} OR error STREQUAL "" OR NOT texto STREQUAL "")
    message(FATAL_ERROR "se esperaba ${esperado} de caelumetra-cli ${ARGN}: ${codigo} '${texto}' '${error}'")
  endif()
endfunction()

# The JSON value at the path (the remaining arguments) is `esperado`.
function(igual json esperado)
  string(JSON valor GET "${json}" ${ARGN})
  if(NOT valor STREQUAL "${esperado}")
    message(FATAL_ERROR "${ARGN}: '${valor}' en lugar de '${esperado}'")
  endif()
endfunction()

# minimo <= the JSON number at the path <= maximo (CMake compares reals but
# cannot subtract them).
function(entre json minimo maximo)
  string(JSON valor GET "${json}" ${ARGN})
  if(valor LESS ${minimo} OR valor GREATER ${maximo})
    message(FATAL_ERROR "${ARGN}: ${valor} fuera de [${minimo}, ${maximo}]")
  endif()
endfunction()

# The JSON array at the path has `esperada` elements.
function(longitud json esperada)
  string(JSON n LENGTH "${json}" ${ARGN})
  if(NOT n EQUAL ${esperada})
    message(FATAL_ERROR "${ARGN}: ${n} elementos en lugar de ${esperada}")
  endif()
endfunction()

# The command fails with exit status `esperado`, nothing on stdout, and a
# message on stderr that matches `patron`.
function(falla_con esperado patron)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE texto ERROR_VARIABLE error RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL ${esperado} OR NOT texto STREQUAL "" OR NOT error MATCHES "${patron}")
    message(FATAL_ERROR "caelumetra-cli ${ARGN}: ${codigo} '${texto}' '${error}' (se esperaba ${esperado}, '${patron}')")
  endif()
endfunction()

# The subcommands a help text lists (the lines of its "Órdenes" group), in
# their order.
function(ordenes_de ayuda variable)
  set(nombres "")
  set(dentro OFF)
  string(REPLACE "\n" ";" lineas "${ayuda}")
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "^Órdenes:")
      set(dentro ON)
    elseif(dentro AND linea MATCHES "^  ([a-z][a-z-]*)( |$)")
      list(APPEND nombres ${CMAKE_MATCH_1})
    elseif(dentro AND NOT linea MATCHES "^ ")
      set(dentro OFF)
    endif()
  endforeach()
  set(${variable} ${nombres} PARENT_SCOPE)
endfunction()
