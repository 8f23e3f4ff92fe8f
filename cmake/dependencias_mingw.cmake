# The libraries of the Windows cross build, all from Debian 12's packages:
# nlohmann/json, CLI11 and date.h are header-only and serve both systems;
# GoogleTest and GoogleMock are built from Debian's sources
# (/usr/src/googletest, package googletest). Only the headers of those
# libraries are offered to the MinGW compiler, never Debian's /usr/include
# as a whole (whose C library headers would shadow MinGW's).

set(CAELUMETRA_CABECERAS_MINGW ${PROJECT_BINARY_DIR}/cabeceras_mingw)
file(MAKE_DIRECTORY ${CAELUMETRA_CABECERAS_MINGW})
foreach(carpeta nlohmann CLI date)
  if(NOT EXISTS /usr/include/${carpeta})
    message(FATAL_ERROR "Falta /usr/include/${carpeta}: instale los paquetes de scripts/deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${carpeta} ${CAELUMETRA_CABECERAS_MINGW}/${carpeta} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CAELUMETRA_CABECERAS_MINGW})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CAELUMETRA_CABECERAS_MINGW})
# As Debian's date::date: the C locale only, std::string_view available.
add_library(date::date INTERFACE IMPORTED)
set_target_properties(date::date PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CAELUMETRA_CABECERAS_MINGW}
  INTERFACE_COMPILE_DEFINITIONS "ONLY_C_LOCALE=1;HAS_STRING_VIEW=1")

if(CAELUMETRA_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
