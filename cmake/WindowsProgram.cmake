# SPDX-License-Identifier: GPL-3.0-or-later
# What makes a program target a Windows GUI program: no console window, a version resource
# from the project's version, and an install step that puts Qt's DLLs and plugins beside it.
#
#   pace_windows_program(<target> DESCRIPTION <text> [ICON <file.ico>])
#
# The description goes into the version resource as it is (give the window's own version in
# it). ICON, when given, becomes the program's icon (resource IDI_ICON1, which Qt takes as the
# window icon too); the icons are not made yet.
include(GNUInstallDirs)
set(PACE_VERSION_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/version.rc.in)

function(pace_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;ICON" "")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_DESCRIPTION)
    message(FATAL_ERROR "pace_windows_program(${target} DESCRIPTION <text> [ICON <file>])")
  endif()

  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)

  set(PACE_RC_NAME ${target})
  set(PACE_RC_DESCRIPTION "${arg_DESCRIPTION}")
  if(arg_ICON)
    file(TO_CMAKE_PATH "${arg_ICON}" icon)
    set(PACE_RC_ICON_LINE "IDI_ICON1 ICON \"${icon}\"")
  else()
    set(PACE_RC_ICON_LINE "// No icon yet: pace_windows_program(... ICON <file.ico>) puts it here.")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PACE_VERSION_RC_TEMPLATE} ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})

  # Installs the program, then Qt beside it (windeployqt's work, Qt 6.4's form of the call).
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  qt_generate_deploy_app_script(TARGET ${target} FILENAME_VARIABLE deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${deploy_script})
endfunction()
