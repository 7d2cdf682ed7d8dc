# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pace_add_tests(setup_tests
  setup/StartTest.cpp
  setup/PictureTest.cpp
  setup/LinkTest.cpp
  setup/IdentityTest.cpp
  setup/CurveTest.cpp
  setup/CurveCellsTest.cpp
  setup/ChartDragTest.cpp
  setup/CurveClipboardTest.cpp
  setup/CurvePasteSeparatorTest.cpp
  setup/SeparatorTest.cpp
  setup/EndToEndTest.cpp
  setup/SetupsWindowTest.cpp
  setup/SentToThrottlesTest.cpp
  setup/ThrottleSenderTest.cpp
  TIMED "SetupOnPty.*"
)
target_link_libraries(setup_tests PRIVATE pace_setup Qt6::Test)
# The places that CMake copies for the Windows smoke test (cmake/Layout.cmake).
target_compile_definitions(setup_tests PRIVATE PACE_LAYOUT_SH="${PACE_LAYOUT_SH}")

# The separator tests, those of the curve's text among them, once more under the
# decimal-comma locale of the core's tests.
add_test(NAME setup_tests_decimal_comma COMMAND setup_tests
         --gtest_filter=SeparatorTest.*:CurvePasteSeparator.*)
set_tests_properties(setup_tests_decimal_comma PROPERTIES
  FIXTURES_REQUIRED comma_locale
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${PACE_COMMA_ENVIRONMENT};PACE_EXPECT_DECIMAL_COMMA=1"
  TIMEOUT 120)
