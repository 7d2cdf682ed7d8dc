# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' command line, run as a user runs them, and the hint on the windows' port name.
pace_add_tests(app_tests
  app/CommandLineTest.cpp
  app/PortHintTest.cpp
  app/TraceRecordOptionTest.cpp
  app/DisplayTest.cpp
  app/EndRequestsTest.cpp
  app/LanguageTest.cpp
  TIMED "*"
)
target_include_directories(app_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults
                           ${CMAKE_CURRENT_SOURCE_DIR}/link)
target_link_libraries(app_tests PRIVATE pace_app pace_monitor pace_setup)
target_compile_definitions(app_tests PRIVATE
                           PACE_PACECFG="$<TARGET_FILE:pacecfg>"
                           PACE_PACEMON="$<TARGET_FILE:pacemon>"
                           PACE_PORT_HOLDER="$<TARGET_FILE:pace_port_holder>"
                           PACE_UNPRIVILEGED_PROBE="$<TARGET_FILE:pace_unprivileged_probe>")
add_dependencies(app_tests pacecfg pacemon pace_port_holder pace_unprivileged_probe)

# Both windows on the demo port, as --demo wires them, and the wiring of a program.
pace_add_tests(demo_tests app/DemoTest.cpp app/ProgramTest.cpp)
target_link_libraries(demo_tests PRIVATE pace_app pace_monitor pace_setup)

# run.sh, as a user types it: a name it does not know is refused before anything is built.
add_test(NAME run_script_refuses_unknown_programs
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/RunScriptTest.sh ${PROJECT_SOURCE_DIR})

# The port listing against a device the system is slow to open: the program's own open is
# delayed for one path (SlowCalls.cpp).
pace_add_tests(port_report_tests app/PortReportTest.cpp faults/SlowCalls.cpp TIMED "*")
target_include_directories(port_report_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults)
target_link_libraries(port_report_tests PRIVATE pace_app ${CMAKE_DL_LIBS})
