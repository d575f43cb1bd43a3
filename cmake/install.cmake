# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, in the GNU layout (bin/, share/ ...). The program
# finds its shipped files from its own folder (../share/verimund) or through the
# system's data folders, so any prefix works.
include(GNUInstallDirs)

set(VRM_APP_ID org.verimund.Verimund)
set(VRM_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/verimund)
set(VRM_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/verimund)
set(VRM_SHARE_BUILD_DIR ${CMAKE_BINARY_DIR}/share)

# The shipped data file is made afresh from the catalogue: the one beside the program in
# the build tree holds whatever the developer edited.
set(VRM_SHIPPED_DATA_FILE ${VRM_SHARE_BUILD_DIR}/Vrmd98.vrm)
add_custom_command(OUTPUT ${VRM_SHIPPED_DATA_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VRM_SHARE_BUILD_DIR}
  COMMAND vrm_datafile build --force ${VRM_SHIPPED_DATA_FILE} ${VRM_CATALOGUE_SOURCES}
  DEPENDS vrm_datafile ${VRM_CATALOGUE_SOURCES}
  COMMENT "Making the shipped Vrmd98.vrm from the catalogue"
  VERBATIM)
add_custom_target(shipped_data_file ALL DEPENDS ${VRM_SHIPPED_DATA_FILE})

string(REGEX REPLACE "/+$" "" VRM_WEB_ROOT "${VRM_WEB_PAGE}")
configure_file(${PROJECT_SOURCE_DIR}/desktop/${VRM_APP_ID}.metainfo.xml.in
  ${VRM_SHARE_BUILD_DIR}/${VRM_APP_ID}.metainfo.xml @ONLY)

install(TARGETS verimund RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed under a name that says whose tool it is; the build keeps the target's name.
install(PROGRAMS $<TARGET_FILE:vrm_datafile> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME verimund-datafile)
install(FILES ${VRM_SHIPPED_DATA_FILE} DESTINATION ${VRM_INSTALL_DATA_DIR})
install(FILES ${VRM_PROGRAM_DIR}/definitions.txt DESTINATION ${VRM_INSTALL_DATA_DIR})
install(FILES ${VRM_PROGRAM_DIR}/readme.txt DESTINATION ${VRM_INSTALL_DOC_DIR})
install(FILES man/verimund.1 man/verimund-datafile.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES desktop/${VRM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VRM_SHARE_BUILD_DIR}/${VRM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/icons/${VRM_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES desktop/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VRM_APP_ID}.png)
endforeach()
