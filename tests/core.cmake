# SPDX-License-Identifier: GPL-3.0-or-later
# The core's tests: plain GoogleTest programs without Qt, natively and under Wine.
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest libraries for the target: build them from the sources Debian ships.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)  # GoogleTest 1.11 and later name them so themselves
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

add_executable(core_tests
  protocol/FrameCodecTest.cpp
  protocol/CommandsTest.cpp
  protocol/TelemetryFrameTest.cpp
  link/DiscoveryTest.cpp
  link/PortListTest.cpp
  link/DeviceNodeTest.cpp
  link/ForwardingPortTest.cpp
  diagnosis/PortAdviceTest.cpp
  diagnosis/PortDiagnosisTest.cpp
  sim/TransceiverModelTest.cpp
  sim/DemoLapTest.cpp
  text/NumberTextTest.cpp
  text/HexTest.cpp
  text/ExtendedPrecisionCheckTest.cpp
  text/PhraseTest.cpp
  text/PhraseLinesTest.cpp
  setupfiles/SetupChecksTest.cpp
  setupfiles/AppendFileTest.cpp
  setup/CurveMathTest.cpp
  setup/CurveTextTest.cpp
  setup/AnsiCodePageTest.cpp
  setup/ExtendedPrecisionTest.cpp
  monitor/TelemetryTest.cpp
  recording/RecordingTest.cpp
  recording/RecordingPlotTest.cpp
  recording/RecordFileTest.cpp
)
if(WIN32)
  # The parts only Windows has: the ANSI code page and the registry's port list.
  target_sources(core_tests PRIVATE setup/AnsiCodePage_winTest.cpp link/SystemPortList_winTest.cpp)
endif()
target_include_directories(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(core_tests PRIVATE pace_core GTest::gtest_main)
if(CMAKE_CROSSCOMPILING)
  # The list of tests comes from the program under the emulator when the tests run, so that
  # building needs no Wine.
  set(PACE_DISCOVERY_MODE PRE_TEST)
else()
  set(PACE_DISCOVERY_MODE POST_BUILD)
endif()
# The locale test belongs to the decimal-comma run below.
gtest_discover_tests(core_tests DISCOVERY_MODE ${PACE_DISCOVERY_MODE} DISCOVERY_TIMEOUT 60
                     TEST_FILTER "-NumberTextLocale.*:RegistryPortList.*" PROPERTIES TIMEOUT 120)
# The registry's tests write the system's one list of serial ports: no two of them run at once.
if(WIN32)
  gtest_discover_tests(core_tests DISCOVERY_MODE ${PACE_DISCOVERY_MODE} DISCOVERY_TIMEOUT 60
                       TEST_FILTER "RegistryPortList.*"
                       PROPERTIES TIMEOUT 120 RESOURCE_LOCK pace_serial_port_registry)
endif()

# The number tests once more under a C library locale whose decimal separator is a comma
# (they set it from the environment and the locale test makes sure that it is in force).
if(NOT WIN32)
  # Compiled into the build tree, so that no system locale needs to be installed.
  set(PACE_COMMA_LOCALES ${CMAKE_BINARY_DIR}/locale)
  add_test(NAME make_comma_locale
           COMMAND sh -c "mkdir -p '${PACE_COMMA_LOCALES}' && localedef -c -i de_DE -f UTF-8 '${PACE_COMMA_LOCALES}/de_DE.UTF-8' || test -d '${PACE_COMMA_LOCALES}/de_DE.UTF-8'")
  set_tests_properties(make_comma_locale PROPERTIES FIXTURES_SETUP comma_locale)
  set(PACE_COMMA_ENVIRONMENT "LOCPATH=${PACE_COMMA_LOCALES};LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8")
else()
  # Wine takes the Windows user locale from the same variables: German_Germany.1252 (on
  # Windows itself the test takes that locale by name).
  set(PACE_COMMA_ENVIRONMENT "LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8")
endif()
add_test(NAME core_tests_decimal_comma
         COMMAND core_tests "--gtest_filter=*FormatNumber*:*ParseNumber*:NumberTextLocale.*")
set_tests_properties(core_tests_decimal_comma PROPERTIES
  ENVIRONMENT "${PACE_COMMA_ENVIRONMENT};PACE_EXPECT_DECIMAL_COMMA=1" TIMEOUT 120)
if(NOT WIN32)
  set_tests_properties(core_tests_decimal_comma PROPERTIES FIXTURES_REQUIRED comma_locale)
endif()
