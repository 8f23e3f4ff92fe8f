# Each folder includes only the headers of the folders below it. The
# libraries share one include root, so a wrong-way include would compile;
# this check is what keeps the layers apart. Run by CTest with
# -DRAIZ=<source root>.
#
# The allowed folders, written once: a folder may include itself and these.
# A ui/ folder may include what its folder may, its folder, the ui/ folders
# of the folders it may include, and platform/ui.
cmake_minimum_required(VERSION 3.25)

set(permitidas_platform "")
set(permitidas_base platform)
set(permitidas_engine base platform)
set(permitidas_chart engine base platform)
set(permitidas_database chart engine base platform)
set(permitidas_timing database chart engine base platform)
set(permitidas_returns timing database chart engine base platform)
set(permitidas_wheel timing database chart engine base platform)
set(permitidas_reports wheel timing database chart engine base platform)
set(permitidas_assistant wheel timing database chart engine base platform)
set(permitidas_rectification returns timing database chart engine base platform)
set(permitidas_app assistant reports rectification returns wheel timing database chart engine base platform)

set(carpetas platform base engine chart database timing returns wheel reports assistant rectification app)
set(errores "")

function(revisar carpeta permitidas)
  file(GLOB_RECURSE fuentes LIST_DIRECTORIES false "${RAIZ}/${carpeta}/*.h" "${RAIZ}/${carpeta}/*.cpp")
  foreach(fuente IN LISTS fuentes)
    file(RELATIVE_PATH relativa "${RAIZ}" "${fuente}")
    # Files of a ui/ subfolder are checked with the ui rules.
    if(NOT carpeta MATCHES "/ui$" AND relativa MATCHES "^${carpeta}/ui/")
      continue()
    endif()
    file(STRINGS "${fuente}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(linea IN LISTS lineas)
      string(REGEX MATCH "\"([a-z_]+)(/ui)?/" _ "${linea}")
      set(destino "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
      if(destino STREQUAL "" OR destino STREQUAL carpeta OR destino IN_LIST permitidas)
        continue()
      endif()
      # Only the project's folders count (the generated tables of engine/data
      # are engine's own).
      string(REGEX REPLACE "/ui$" "" raiz_destino "${destino}")
      if(NOT raiz_destino IN_LIST carpetas)
        continue()
      endif()
      string(APPEND errores "\n  ${relativa}: ${linea}")
    endforeach()
  endforeach()
  set(errores "${errores}" PARENT_SCOPE)
endfunction()

foreach(carpeta IN LISTS carpetas)
  set(permitidas ${permitidas_${carpeta}})
  revisar(${carpeta} "${permitidas}")
  if(IS_DIRECTORY "${RAIZ}/${carpeta}/ui")
    set(permitidas_ui ${permitidas} ${carpeta} platform/ui)
    foreach(otra IN LISTS permitidas)
      list(APPEND permitidas_ui ${otra}/ui)
    endforeach()
    revisar(${carpeta}/ui "${permitidas_ui}")
  endif()
endforeach()

if(NOT errores STREQUAL "")
  message(FATAL_ERROR "Inclusiones contra el orden de las capas:${errores}")
endif()
message(STATUS "Inclusiones en orden")
