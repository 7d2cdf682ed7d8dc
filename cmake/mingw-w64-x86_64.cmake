# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with MinGW-w64 (the compilers of the Windows package), and
# Wine to run what is built (tests, test discovery). Use: cmake
# -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake, or the windows preset.
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/mingw-w64-x86_64.cmake)

# The 64-bit loader itself where Debian keeps it (its "wine" wrapper prefers a 32-bit one).
find_program(PACE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CACHE)
if(PACE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PACE_WINE})
endif()
