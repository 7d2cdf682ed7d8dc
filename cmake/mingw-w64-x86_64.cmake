# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with MinGW-w64: Debian's -posix compilers (whose C++
# library has std::thread and std::mutex), and Wine to run what is built (tests, test
# discovery). Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake, or the windows
# preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PACE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PACE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PACE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PACE_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${PACE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The 64-bit loader itself where Debian keeps it (its "wine" wrapper prefers a 32-bit one).
find_program(PACE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CACHE)
if(PACE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PACE_WINE})
endif()
