# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` of the Windows build (install(CODE) in CMakeLists.txt beside this
# file): puts beside the programs every DLL that they and their Qt plugins load and that
# Windows itself does not provide, as file(GET_RUNTIME_DEPENDENCIES) finds them, recursively,
# in the MinGW runtime's and Qt's folders.
#
#   pace_deploy_runtime(DESTINATION DIR EXECUTABLES FILE... MODULES FILE...
#                       DIRECTORIES DIR... IMPORT_LIBRARY_DIRECTORIES DIR...
#                       OBJDUMP TOOL WORK DIR)
#
# Windows' own DLLs are left out before they are looked for: the API sets (api-ms-*, ext-ms-*)
# and every DLL for which MinGW has an import library in IMPORT_LIBRARY_DIRECTORIES
# (libkernel32.a for kernel32.dll), which is how MinGW knows what the system provides. A DLL
# that is neither Windows' nor found in DIRECTORIES stops the install: a package without it
# would not start.
#
# CMake 3.25 looks a DLL up by its name in lower case, as Windows ignores case, while the
# folders of a Linux host are case-sensitive (Qt6Core.dll). So it is given one folder (WORK)
# of links to the DLLs of DIRECTORIES, each named in lower case and as it is spelt, the first
# folder winning as on Windows' search path; each link it resolves is followed back to its
# file, whose own name is the one installed.
function(pace_deploy_runtime)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "DESTINATION;OBJDUMP;WORK"
                        "EXECUTABLES;MODULES;DIRECTORIES;IMPORT_LIBRARY_DIRECTORIES")

  file(REMOVE_RECURSE "${arg_WORK}")
  file(MAKE_DIRECTORY "${arg_WORK}")
  foreach(dir IN LISTS arg_DIRECTORIES)
    file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll" "${dir}/*.DLL")
    list(SORT dlls)
    foreach(dll IN LISTS dlls)
      get_filename_component(name "${dll}" NAME)
      string(TOLOWER "${name}" lower)
      foreach(link_name IN ITEMS "${name}" "${lower}")
        if(NOT EXISTS "${arg_WORK}/${link_name}")
          file(CREATE_LINK "${dll}" "${arg_WORK}/${link_name}" SYMBOLIC)
        endif()
      endforeach()
    endforeach()
  endforeach()

  set(system "^api-ms-" "^ext-ms-")
  foreach(dir IN LISTS arg_IMPORT_LIBRARY_DIRECTORIES)
    file(GLOB import_libraries LIST_DIRECTORIES false RELATIVE "${dir}" "${dir}/lib*.a")
    foreach(library IN LISTS import_libraries)
      string(REGEX REPLACE "^lib(.*)\\.a$" "\\1" name "${library}")
      string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" name "${name}")
      list(APPEND system "^${name}\\.dll$")
    endforeach()
  endforeach()

  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${arg_OBJDUMP}")
  file(GET_RUNTIME_DEPENDENCIES
       EXECUTABLES ${arg_EXECUTABLES}
       MODULES ${arg_MODULES}
       DIRECTORIES "${arg_WORK}"
       PRE_EXCLUDE_REGEXES ${system}
       RESOLVED_DEPENDENCIES_VAR resolved
       UNRESOLVED_DEPENDENCIES_VAR unresolved
       CONFLICTING_DEPENDENCIES_PREFIX conflicting)
  if(unresolved)
    list(JOIN unresolved ", " names)
    list(JOIN arg_DIRECTORIES ", " dirs)
    message(FATAL_ERROR "Not found in ${dirs}, and not Windows' own: ${names}")
  endif()
  if(conflicting_FILENAMES)
    list(JOIN conflicting_FILENAMES ", " names)
    message(FATAL_ERROR "Found in more than one place: ${names}")
  endif()

  set(files)
  foreach(dll IN LISTS resolved)
    file(REAL_PATH "${dll}" file)
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  file(INSTALL DESTINATION "${arg_DESTINATION}" TYPE SHARED_LIBRARY FILES ${files})
endfunction()
