# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pace_add_tests(monitor_tests
  monitor/WindowTest.cpp
  monitor/PtyTest.cpp
  monitor/PictureTest.cpp
  monitor/RecordTest.cpp
  monitor/SessionTest.cpp
  monitor/MonitorRecordingsTest.cpp
  monitor/PlotWindowTest.cpp
  monitor/PlotMenuTest.cpp
  monitor/FileMenuTest.cpp
  TIMED "MonitorOnPty.*:RecordOnPty.*:TestWindow.AStreamOfFramesRepaintsTheBarsOncePerRefresh"
)
target_link_libraries(monitor_tests PRIVATE pace_monitor pace_monitor_plot pace_app Qt6::Test)
# pacemon --plot run as a user runs it.
target_compile_definitions(monitor_tests PRIVATE PACE_PACEMON="$<TARGET_FILE:pacemon>")
add_dependencies(monitor_tests pacemon)
# The places that CMake copies for the Windows smoke test (cmake/Layout.cmake).
target_compile_definitions(monitor_tests PRIVATE PACE_LAYOUT_SH="${PACE_LAYOUT_SH}")
