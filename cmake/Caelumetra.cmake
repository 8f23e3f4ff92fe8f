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

# caelumetra_manifiesto_utf8(<target>)
# A Windows program runs with UTF-8 as its ANSI code page (the manifest's
# activeCodePage, Windows 10 1903 and later), so that the C runtime's narrow
# file names and texts are UTF-8 as everywhere else in the program.
function(caelumetra_manifiesto_utf8 objetivo)
  if(WIN32)
    target_sources(${objetivo} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/windows/manifiesto_utf8.rc)
  endif()
endfunction()

# caelumetra_copiar_zonas(<folder>)
# The tz database the Windows program reads (database/zona_tzif.h): the
# compiled zone files of CAELUMETRA_ZONEINFO (Debian's tzdata, with the
# backzone history, its version in tzdata.zi) copied into <folder>, links
# resolved into plain files; the leap-second ("right/") and duplicate
# ("posix/") trees are left out.
set(CAELUMETRA_ZONEINFO /usr/share/zoneinfo CACHE PATH "Compiled tz database copied beside the Windows programs")
function(caelumetra_copiar_zonas destino)
  if(NOT EXISTS ${CAELUMETRA_ZONEINFO}/tzdata.zi)
    message(FATAL_ERROR "No hay base de zonas horarias en ${CAELUMETRA_ZONEINFO} (paquete tzdata)")
  endif()
  file(GLOB_RECURSE archivos LIST_DIRECTORIES false RELATIVE ${CAELUMETRA_ZONEINFO} ${CAELUMETRA_ZONEINFO}/*)
  foreach(archivo IN LISTS archivos)
    if(archivo MATCHES "^(posix|right)/" OR archivo STREQUAL "localtime")
      continue()
    endif()
    configure_file(${CAELUMETRA_ZONEINFO}/${archivo} ${destino}/${archivo} COPYONLY)
  endforeach()
endfunction()

# caelumetra_prueba(<name> [QT] [LIBSWE <files...>] <libraries...>)
# One test program per folder: every *.cpp of the current tests folder linked
# with the libraries it exercises, registered with CTest test by test. With
# QT the program starts a QApplication first (tests/comun/ui); Qt code runs
# on the offscreen platform. Tests that touch the program folder point
# CAELUMETRA_HOME at a temporary folder of their own (tests/comun/).
# LIBSWE names the files that compare with libswe (Debian's libswe-dev and
# swe-standard-data, an independent reference the product never links): the
# Windows build has no libswe, so there they are left out and a CTest entry
# <name>.SinLibswe, reported as skipped, says how many tests that leaves out.
# On Windows, where libswe is not cross-built: a test that reports `texto`
# (what was left out) as skipped, so the count shows in ctest's summary.
function(caelumetra_omitidas_sin_libswe nombre texto)
  add_test(NAME ${nombre} COMMAND ${CMAKE_COMMAND} -E echo "Omitidas en Windows (sin libswe): ${texto}")
  set_tests_properties(${nombre} PROPERTIES SKIP_REGULAR_EXPRESSION "Omitidas en Windows")
endfunction()

function(caelumetra_prueba carpeta)
  cmake_parse_arguments(ARG "QT" "" "LIBSWE" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(objetivo pruebas_${carpeta})
  if(ARG_LIBSWE AND WIN32)
    set(cuenta 0)
    foreach(archivo IN LISTS ARG_LIBSWE)
      list(REMOVE_ITEM fuentes ${CMAKE_CURRENT_SOURCE_DIR}/${archivo})
      file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${archivo} pruebas REGEX "^TEST(_F|_P)?\\(")
      list(LENGTH pruebas n)
      math(EXPR cuenta "${cuenta} + ${n}")
    endforeach()
    list(JOIN ARG_LIBSWE ", " lista)
    caelumetra_omitidas_sin_libswe(${carpeta}.SinLibswe "${cuenta} pruebas de ${lista}")
  endif()
  add_executable(${objetivo} ${fuentes})
  if(ARG_LIBSWE AND NOT WIN32)
    find_library(CAELUMETRA_LIBSWE swe REQUIRED)
    target_link_libraries(${objetivo} PRIVATE ${CAELUMETRA_LIBSWE})
  endif()
  caelumetra_manifiesto_utf8(${objetivo})
  # GoogleTest's list of tests is read line by line: on Windows the program
  # writes LF line ends as on Linux (tests/comun/salida_binaria.cpp).
  if(WIN32)
    target_sources(${objetivo} PRIVATE ${PROJECT_SOURCE_DIR}/tests/comun/salida_binaria.cpp)
  endif()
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
  # Listing the tests of a cross-built program starts Wine, which may take
  # longer than GoogleTest's 5 seconds on a busy machine.
  gtest_discover_tests(${objetivo}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# caelumetra_prueba_cli(<test> <script> [-DNAME=value ...])
# A caelumetra-cli end-to-end script of the current tests folder, run by
# CTest with cmake -P; it gets CLI (the program, after its emulator in a
# cross build), CLI_WINDOWS (true for a Windows program), CARPETA (a program
# folder of its own), MUESTRA (the sample data file) and the extra definitions. The
# helpers are in tests/comun/cli_prueba.cmake.
function(caelumetra_prueba_cli nombre guion)
  if(NOT TARGET caelumetra-cli)
    return()
  endif()
  # A cross-built program runs through its emulator (Wine).
  set(programa $<TARGET_FILE:caelumetra-cli>)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(programa "${CMAKE_CROSSCOMPILING_EMULATOR}$<SEMICOLON>${programa}")
  endif()
  add_test(NAME ${nombre}
    COMMAND ${CMAKE_COMMAND}
      -DCLI=${programa}
      -DCLI_WINDOWS=${WIN32}
      -DCARPETA=${CMAKE_CURRENT_BINARY_DIR}/${nombre}
      -DMUESTRA=${PROJECT_SOURCE_DIR}/samples/BaseDatosCaelumetra.clm
      ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/${guion})
endfunction()
