# SPDX-License-Identifier: GPL-3.0-or-later
# The core's tests: plain GoogleTest programs without Qt, natively and under Wine.
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest libraries for the target: build them from the sources Debian ships.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
else()
  find_package(GTest REQUIRED)
endif()

add_executable(core_tests
  link/FrameCodecTest.cpp
  link/DiscoveryTest.cpp
  controls/NumberTextTest.cpp
  setup/CurveMathTest.cpp
  setup/CurveSelfTestTest.cpp
  setup/PayloadsTest.cpp
  monitor/TelemetryTest.cpp
)
target_include_directories(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(core_tests PRIVATE pace_core GTest::gtest_main)
gtest_discover_tests(core_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

if(NOT CMAKE_CROSSCOMPILING)
  # The number tests once more with a locale whose decimal separator is a comma, compiled into
  # the build tree so that no system locale needs to be installed.
  set(PACE_COMMA_LOCALES ${CMAKE_BINARY_DIR}/locale)
  add_test(NAME make_comma_locale
           COMMAND sh -c "mkdir -p '${PACE_COMMA_LOCALES}' && localedef -c -i de_DE -f UTF-8 '${PACE_COMMA_LOCALES}/de_DE.UTF-8' || test -d '${PACE_COMMA_LOCALES}/de_DE.UTF-8'")
  set_tests_properties(make_comma_locale PROPERTIES FIXTURES_SETUP comma_locale)
  set(PACE_COMMA_ENVIRONMENT "LOCPATH=${PACE_COMMA_LOCALES};LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8")
  add_test(NAME core_tests_decimal_comma COMMAND core_tests --gtest_filter=NumberText*)
  set_tests_properties(core_tests_decimal_comma PROPERTIES
    FIXTURES_REQUIRED comma_locale ENVIRONMENT "${PACE_COMMA_ENVIRONMENT}" TIMEOUT 120)
endif()
