# SPDX-License-Identifier: GPL-3.0-or-later
# The places of the windows' controls are written once, in setup/SetupLayout.h and
# monitor/MonitorLayout.h. This copies them into layout.sh, beside identity.sh, for the Windows
# smoke test, which clicks the controls and reads the bars from outside the window:
#   pacecfg_NAME=(LEFT TOP WIDTH HEIGHT) for each control, pacecfg_ClientArea=(WIDTH HEIGHT),
# and the same with pacemon_ for the test window. A declaration of a QRect or QSize in those
# headers that is not in the one form read here stops the configuration, and a change of either
# header configures again.

function(pace_layout_entries header prefix out_var)
  # Declarations, not comments or includes. file(STRINGS) keeps the semicolons in the lines.
  file(STRINGS "${header}" lines REGEX "^[ \t]*[a-z].*Q(Rect|Size)[ {]")
  set(entries "")
  foreach(line IN LISTS lines)
    set(number "(-?[0-9]+)")
    if(line MATCHES "^inline constexpr QRect ([A-Za-z0-9_]+)\\{${number}, ${number}, ${number}, ${number}\\}\;$")
      string(APPEND entries
             "${prefix}_${CMAKE_MATCH_1}=(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5})\n")
    elseif(line MATCHES "^inline constexpr QSize ([A-Za-z0-9_]+)\\{${number}, ${number}\\}\;$")
      string(APPEND entries "${prefix}_${CMAKE_MATCH_1}=(${CMAKE_MATCH_2} ${CMAKE_MATCH_3})\n")
    else()
      message(FATAL_ERROR "${header}: not in the form that cmake/Layout.cmake reads "
                          "(inline constexpr QRect Name{left, top, width, height};): ${line}")
    endif()
  endforeach()
  if(entries STREQUAL "")
    message(FATAL_ERROR "${header}: no places found")
  endif()
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()

pace_layout_entries(${PROJECT_SOURCE_DIR}/setup/SetupLayout.h pacecfg PACE_PACECFG_LAYOUT)
pace_layout_entries(${PROJECT_SOURCE_DIR}/monitor/MonitorLayout.h pacemon PACE_PACEMON_LAYOUT)
set(PACE_LAYOUT_SH ${PACE_IDENTITY_DIR}/layout.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/layout.sh.in ${PACE_LAYOUT_SH} @ONLY)
