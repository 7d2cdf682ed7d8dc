# SPDX-License-Identifier: GPL-3.0-or-later
pace_add_tests(window_tests
  window/MenuBarTest.cpp
)
target_link_libraries(window_tests PRIVATE pace_setup pace_monitor)
