# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)

# Fails on any include in SOURCE_DIR that reaches outside what its folder may use.
# Includes are rooted at src/ ("store/data_file.h"); the first part names the folder.
# Plain logic keeps out of Qt by the link graph (vrm_logic links no Qt), not here.

# Folder: the folders its files may include, itself first. "." is src/ itself.
set(may_include_store store)
set(may_include_format format)
set(may_include_ui ui format)
set(may_include_converter converter ui format store)
set(may_include_tools tools ui format store)
set(may_include_info info ui format store)
set(may_include_app app converter tools info ui format store)
set(may_include_. app converter tools info ui format store)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h.in)
set(faults "")
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(folder STREQUAL "")
    set(folder .)
  endif()
  string(REGEX REPLACE "/.*" "" folder ${folder})
  if(NOT DEFINED may_include_${folder})
    string(APPEND faults "  ${source}: no rule for the folder \"${folder}\"; add it to tests/check_layers.cmake\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      string(APPEND faults "  ${source} includes \"${included}\", which is not rooted at src/\n")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" target ${included})
    if(NOT target IN_LIST may_include_${folder})
      list(JOIN may_include_${folder} ", " allowed)
      string(APPEND faults "  ${source} includes \"${included}\": ${folder}/ may include only ${allowed}\n")
    endif()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Includes outside the layers:\n${faults}")
endif()
