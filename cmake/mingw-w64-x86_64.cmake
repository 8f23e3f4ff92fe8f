# Cross-building the core, the command line and their tests for 64-bit
# Windows from Debian with MinGW-w64 (GCC with POSIX threads: std::thread
# and std::mutex as on Linux, and the 80-bit long double of Extended). The
# tests run under Wine (scripts/wine_prueba.sh), which CTest and GoogleTest's
# discovery put in front of every Windows program.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCAELUMETRA_UI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CAELUMETRA_MINGW_PREFIJO x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CAELUMETRA_MINGW_PREFIJO}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CAELUMETRA_MINGW_PREFIJO}-g++-posix)
set(CMAKE_RC_COMPILER ${CAELUMETRA_MINGW_PREFIJO}-windres)

# Libraries and headers only from the MinGW-w64 tree, never Debian's own;
# the header-only libraries the project uses are offered to the build by
# cmake/dependencias_mingw.cmake.
set(CMAKE_FIND_ROOT_PATH /usr/${CAELUMETRA_MINGW_PREFIJO})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: the GCC runtime, libstdc++ and winpthreads linked
# in, so that a program runs from its folder without MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_prueba.sh)
