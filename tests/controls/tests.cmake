# SPDX-License-Identifier: GPL-3.0-or-later
pace_add_tests(controls_tests
  controls/NumEditTest.cpp
  controls/DialogsTest.cpp
  controls/WindowLookTest.cpp
  OTHER_RUN "NumEditLocale.*"
)
# The same program once more under the decimal-comma locale of the core's tests; with
# PACE_EXPECT_DECIMAL_COMMA the tests expect the comma and fail when the locale is not in force.
add_test(NAME controls_tests_decimal_comma COMMAND controls_tests)
set_tests_properties(controls_tests_decimal_comma PROPERTIES
  FIXTURES_REQUIRED comma_locale
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${PACE_COMMA_ENVIRONMENT};PACE_EXPECT_DECIMAL_COMMA=1"
  TIMEOUT 120)
