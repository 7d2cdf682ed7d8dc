# SPDX-License-Identifier: GPL-3.0-or-later
# The setup file and the record of sends; the frames a setup gives are built from the
# commands' own functions.
pace_add_tests(setupfiles_tests
  setupfiles/SetupFileTest.cpp
  setupfiles/SendRecordTest.cpp
)
target_link_libraries(setupfiles_tests PRIVATE pace_setupfiles)
# The packaging files that register the setup file's type.
target_compile_definitions(setupfiles_tests PRIVATE PACE_PACKAGING_DIR="${PROJECT_SOURCE_DIR}/packaging")
