# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (POSIX threads flavour,
# which std::thread needs). Used to build Qt and the programs for the Windows package.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PACE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PACE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PACE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PACE_MINGW_PREFIX}-windres)
set(CMAKE_AR ${PACE_MINGW_PREFIX}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${PACE_MINGW_PREFIX}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot and from what the caller adds to
# CMAKE_PREFIX_PATH / CMAKE_FIND_ROOT_PATH (the cross-built Qt); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PACE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
