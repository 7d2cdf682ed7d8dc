# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows' menu bar and shared menus, the port report dialog, the settings kept between runs.
pace_add_tests(window_tests
  window/MenuBarTest.cpp
  window/SharedMenusTest.cpp
  window/SettingsTest.cpp
)
target_link_libraries(window_tests PRIVATE pace_app pace_setup pace_monitor)
target_compile_definitions(window_tests PRIVATE
                           PACE_SOURCE_USER_GUIDE="${PROJECT_SOURCE_DIR}/docs/user-guide.html")
