# SPDX-License-Identifier: GPL-3.0-or-later
# The setup file and the record of sends; the frames a setup gives are built from the
# commands' own functions.
pace_add_tests(setups_tests
  setups/SetupFileTest.cpp
  setups/SendRecordTest.cpp
)
target_link_libraries(setups_tests PRIVATE pace_setups)
# The packaging files that register the setup file's type.
target_compile_definitions(setups_tests PRIVATE PACE_PACKAGING_DIR="${PROJECT_SOURCE_DIR}/packaging")
