# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows' menu bar and shared menus, the port report dialog, the settings kept between
# runs, reads off the user-interface thread; and what both windows are tested for alike, one
# test typed by the window: the layout of their design, their colours under any palette, what a
# screen reader learns of them.
pace_add_tests(window_tests
  window/MenuBarTest.cpp
  window/SharedMenusTest.cpp
  window/SettingsTest.cpp
  window/RecentFilesTest.cpp
  window/LayoutTest.cpp
  window/DarkThemeTest.cpp
  window/AccessibilityTest.cpp
  window/WindowPlaceTest.cpp
  window/BackgroundReadsTest.cpp
  window/LanguageMenuTest.cpp
  window/TranslatedWindowTest.cpp
)
target_include_directories(window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/monitor
                           ${CMAKE_CURRENT_SOURCE_DIR}/setup)
target_link_libraries(window_tests PRIVATE pace_app pace_setup pace_monitor)
target_compile_definitions(window_tests PRIVATE
                           PACE_SOURCE_USER_GUIDE="${PROJECT_SOURCE_DIR}/docs/user-guide.html"
                           PACE_LAYOUT_SH="${PACE_LAYOUT_SH}"
                           PACE_TRANSLATIONS_SOURCE="${PROJECT_SOURCE_DIR}/translations")
