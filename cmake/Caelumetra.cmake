# Helpers shared by every folder of the build.

# caelumetra_biblioteca(<target> [QT] SOURCES <files...> DEPENDS <targets...>)
# One static library per folder; the folder's root is the include root of the
# whole project, so headers are included as "engine/delta_t.h".
function(caelumetra_biblioteca nombre)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${nombre} STATIC ${ARG_SOURCES})
  target_include_directories(${nombre} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${nombre} PUBLIC ${ARG_DEPENDS})
  # Only the Qt libraries need the meta-object compiler.
  if("${ARG_DEPENDS}" MATCHES "Qt6::|_ui")
    set_target_properties(${nombre} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# caelumetra_prueba(<name> [QT] <libraries...>)
# One test program per folder: every *.cpp of the current tests folder linked
# with the libraries it exercises, registered with CTest test by test. With
# QT the program starts a QApplication first (tests/comun/ui); Qt code runs
# on the offscreen platform. Tests that touch the program folder point
# CAELUMETRA_HOME at a temporary folder of their own (tests/comun/).
function(caelumetra_prueba carpeta)
  cmake_parse_arguments(ARG "QT" "" "" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(objetivo pruebas_${carpeta})
  add_executable(${objetivo} ${fuentes})
  if(ARG_QT)
    set(principal caelumetra_pruebas_comun_ui)
    set_target_properties(${objetivo} PROPERTIES AUTOMOC ON)
  else()
    set(principal GTest::gtest_main)
  endif()
  target_link_libraries(${objetivo} PRIVATE ${ARG_UNPARSED_ARGUMENTS} caelumetra_pruebas_comun GTest::gtest GTest::gmock ${principal})
  target_compile_definitions(${objetivo} PRIVATE
    CAELUMETRA_DATOS_PRUEBA="${PROJECT_SOURCE_DIR}/tests/data"
    CAELUMETRA_MUESTRAS="${PROJECT_SOURCE_DIR}/samples")
  gtest_discover_tests(${objetivo}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# caelumetra_prueba_cli(<test> <script> [-DNAME=value ...])
# A caelumetra-cli end-to-end script of the current tests folder, run by
# CTest with cmake -P; it gets CLI (the program), CARPETA (a program folder
# of its own), MUESTRA (the sample data file) and the extra definitions. The
# helpers are in tests/comun/cli_prueba.cmake.
function(caelumetra_prueba_cli nombre guion)
  if(NOT TARGET caelumetra-cli)
    return()
  endif()
  add_test(NAME ${nombre}
    COMMAND ${CMAKE_COMMAND}
      -DCLI=$<TARGET_FILE:caelumetra-cli>
      -DCARPETA=${CMAKE_CURRENT_BINARY_DIR}/${nombre}
      -DMUESTRA=${PROJECT_SOURCE_DIR}/samples/BaseDatosCaelumetra.clm
      ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/${guion})
endfunction()
