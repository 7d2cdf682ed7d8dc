# SPDX-License-Identifier: GPL-3.0-or-later
# The hint on the windows' port name.
pace_add_tests(app_tests
  app/PortHintTest.cpp
)
target_include_directories(app_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults
                           ${CMAKE_CURRENT_SOURCE_DIR}/link)
target_link_libraries(app_tests PRIVATE pace_monitor pace_setup)
