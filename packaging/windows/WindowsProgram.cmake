# SPDX-License-Identifier: GPL-3.0-or-later
# Windows only: makes a program a GUI program (no console window), with a version resource and
# an icon (IDI_ICON1, which Qt gives its windows too). The icon is made at build time by
# make-icon.sh from the program's drawing in the Linux package (rsvg-convert and ImageMagick's
# convert, on a Unix-like build host); without them the program has the version resource alone.
#   pace_windows_program(TARGET "description")
set(PACE_WINDOWS_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

function(pace_windows_program target description)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)

  set(PACE_RC_ICON_LINE "")
  find_program(PACE_CONVERT convert)
  find_program(PACE_RSVG_CONVERT rsvg-convert)
  set(drawing ${PACE_WINDOWS_PACKAGING_DIR}/../${target}.svg)
  if(PACE_CONVERT AND PACE_RSVG_CONVERT AND CMAKE_HOST_UNIX AND EXISTS ${drawing})
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND sh ${PACE_WINDOWS_PACKAGING_DIR}/make-icon.sh ${drawing} ${icon}
      DEPENDS ${PACE_WINDOWS_PACKAGING_DIR}/make-icon.sh ${drawing}
      COMMENT "Making the icon of ${target}")
    add_custom_target(${target}_icon DEPENDS ${icon})
    add_dependencies(${target} ${target}_icon)
    set(PACE_RC_ICON_LINE "IDI_ICON1 ICON \"${target}.ico\"")
  endif()

  set(PACE_RC_TARGET ${target})
  set(PACE_RC_DESCRIPTION "${description}")
  string(REPLACE "." "," PACE_RC_VERSION_COMMAS "${PROJECT_VERSION}.0")
  configure_file(${PACE_WINDOWS_PACKAGING_DIR}/program.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  if(PACE_RC_ICON_LINE)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES
                                OBJECT_DEPENDS ${icon})
  endif()

  # Built on Windows itself, the install step puts Qt's DLLs and plugins beside the program
  # (Qt 6.4's form of the call). Cross-built for the package made on Linux, the install rules
  # of packaging/windows/CMakeLists.txt do it instead.
  if(NOT CMAKE_CROSSCOMPILING)
    qt_generate_deploy_app_script(TARGET ${target} FILENAME_VARIABLE deploy_script
                                  NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT ${deploy_script})
  endif()
endfunction()
