# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into PREFIX (emptied first) and checks that every file an installed
# Verimund needs is there, and that the installed tool accepts the installed data file.
# cmake -DBINARY_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/verimund
  bin/verimund-datafile
  share/verimund/Vrmd98.vrm
  share/verimund/definitions.txt
  share/doc/verimund/readme.txt
  share/man/man1/verimund.1
  share/man/man1/verimund-datafile.1
  share/applications/org.verimund.Verimund.desktop
  share/metainfo/org.verimund.Verimund.metainfo.xml
  share/icons/hicolor/scalable/apps/org.verimund.Verimund.svg)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.verimund.Verimund.png)
endforeach()

set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

execute_process(COMMAND ${PREFIX}/bin/verimund --version
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "^verimund [0-9]")
  message(FATAL_ERROR "the installed program does not run: ${result}\n${output}")
endif()
execute_process(COMMAND ${PREFIX}/bin/verimund-datafile check ${PREFIX}/share/verimund/Vrmd98.vrm
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed data file fails its check:\n${output}")
endif()
