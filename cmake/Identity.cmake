# SPDX-License-Identifier: GPL-3.0-or-later
# Each program's identity, defined here and nowhere else. It is generated into Identity.h for
# the programs, the windows, the tests and the benchmarks (target pace_identity), and into the
# packaging files: the desktop entries and AppStream data, the Windows resources and installer
# (pace.wxs), and identity.sh for the package check and the Windows smoke test.
#
# The window caption and the application title differ on purpose, each exactly as the user has
# always seen it: the setup window's caption spells the name "Valdrena" and carries the window
# version, while the application title, the caption of the standard error box of both programs
# and the name the task bar shows, spells it "Valdrenna" and names the setup program in both.
# The application name is what Qt gives the window system as the window's class, which ties a
# window to its desktop entry (StartupWMClass).

# The package's version is the project's (top-level project() call).
set(PACE_PACECFG_WINDOW_VERSION "V4.1")
set(PACE_PACECFG_CAPTION "Valdrena Throttle Setup ${PACE_PACECFG_WINDOW_VERSION}")
set(PACE_PACECFG_TITLE "Valdrenna Throttle Setup")
set(PACE_PACECFG_APPLICATION_NAME "pacecfg")
set(PACE_PACECFG_DESKTOP_ID "org.pacethrottle.pacecfg")
set(PACE_PACECFG_DESCRIPTION
    "Sends a throttle its car ID and PIN, its driver name and its throttle curves, through the transceiver that it finds among the serial ports.")

set(PACE_PACEMON_WINDOW_VERSION "V1.1")
set(PACE_PACEMON_CAPTION "Valdrenna Throttle Test ${PACE_PACEMON_WINDOW_VERSION}")
set(PACE_PACEMON_TITLE "Valdrenna Throttle Setup")
set(PACE_PACEMON_APPLICATION_NAME "${PACE_PACEMON_TITLE}")
set(PACE_PACEMON_DESKTOP_ID "org.pacethrottle.pacemon")
set(PACE_PACEMON_DESCRIPTION
    "Polls one car through the transceiver that it finds among the serial ports, and shows the throttle's live telemetry.")

# The organisation under which both programs keep their settings (QSettings), each under its
# file name.
set(PACE_SETTINGS_ORGANIZATION "pacethrottle")

set(PACE_IDENTITY_DIR ${PROJECT_BINARY_DIR}/identity)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Identity.h.in ${PACE_IDENTITY_DIR}/Identity.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.sh.in ${PACE_IDENTITY_DIR}/identity.sh @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/pace.wxs.in ${PACE_IDENTITY_DIR}/pace.wxs @ONLY)
add_library(pace_identity INTERFACE)
target_include_directories(pace_identity INTERFACE ${PACE_IDENTITY_DIR})
