# The Windows part of packaging.cmake: `cpack` in a Windows build folder
# makes trailcfg-<version>-win64.zip and, when NSIS's makensis is installed
# and the trailcfg program is built, trailcfg-<version>-win64.exe, an
# installer with a Start-menu entry. Both hold the programs at the top
# (statically linked, nothing else to install), the README, the licence and
# notices (the operator data's sources), and the licences of the libraries
# linked into the programs. The .txt names open with a double-click.
set(trailcfg_programs trailcfg-tool)
if(TARGET trailcfg)
  list(APPEND trailcfg_programs trailcfg)
endif()
install(TARGETS ${trailcfg_programs} RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES NOTICE DESTINATION . RENAME NOTICE.txt)
# Debian's copyright files of what is linked in: CLI11 and nlohmann-json
# (headers), the mingw-w64 runtime and winpthreads, libgcc and libstdc++;
# libcurl's licence from the source package it was built from.
foreach(package libcli11-dev nlohmann-json3-dev mingw-w64-common gcc-mingw-w64-base)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses RENAME ${package}.txt)
  endif()
endforeach()
if(TRAILCFG_CURL_LICENSE)
  install(FILES ${TRAILCFG_CURL_LICENSE} DESTINATION licenses RENAME curl.txt)
endif()

set(CPACK_PACKAGE_FILE_NAME trailcfg-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY trailcfg)
set(CPACK_GENERATOR ZIP)

find_program(TRAILCFG_MAKENSIS makensis)
if(TRAILCFG_MAKENSIS AND TARGET trailcfg)
  list(APPEND CPACK_GENERATOR NSIS)
  set(CPACK_NSIS_EXECUTABLE ${TRAILCFG_MAKENSIS})
  set(CPACK_NSIS_DISPLAY_NAME trailcfg)
  set(CPACK_NSIS_PACKAGE_NAME trailcfg)
  set(CPACK_NSIS_INSTALLED_ICON_NAME trailcfg.exe)
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN trailcfg.exe)
  # The programs sit at the top of the install folder, not in bin/. The
  # shortcut, and the run from the last page, start in the Documents folder
  # (the shared one for an installation for all users), a folder the user
  # can write: the folder a program starts in is its first save path, and
  # the install folder is not writable for a normal user. The uninstaller
  # removes what was installed; files the user saved stay.
  set(CPACK_NSIS_CREATE_ICONS_EXTRA
      "SetOutPath '$DOCUMENTS'\n  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\trailcfg.lnk' '$INSTDIR\\\\trailcfg.exe'")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "SetOutPath '$DOCUMENTS'")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\trailcfg.lnk'")
endif()
