# The Windows delivery: `cpack` in a Windows build folder makes
# trailcfg-<version>-win64.zip, and with NSIS's makensis and the trailcfg
# program present also trailcfg-<version>-win64.exe, an installer with a
# Start-menu entry. Both hold the programs (statically linked, nothing else
# to install), the README, the operator data's sources and the licences of
# the libraries linked into the programs.
if(NOT WIN32)
  return()
endif()

set(trailcfg_programs trailcfg-tool)
if(TARGET trailcfg)
  list(APPEND trailcfg_programs trailcfg)
endif()
install(TARGETS ${trailcfg_programs} RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)
install(FILES src/operators/data/NOTES.md DESTINATION . RENAME OPERATOR-DATA-SOURCES.md)
foreach(file LICENSE LICENSE.txt NOTICE NOTICE.txt)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${file})
    install(FILES ${file} DESTINATION .)
  endif()
endforeach()
# Debian's copyright files of what is linked in: CLI11 and nlohmann-json
# (headers), the mingw-w64 runtime and winpthreads, libgcc and libstdc++.
foreach(package libcli11-dev nlohmann-json3-dev mingw-w64-common gcc-mingw-w64-base)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses RENAME ${package}.txt)
  endif()
endforeach()

set(CPACK_PACKAGE_NAME trailcfg)
set(CPACK_PACKAGE_VENDOR trailcfg)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Settings generator for cellular trail cameras")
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
  # The programs sit at the top of the install folder, not in bin/.
  set(CPACK_NSIS_CREATE_ICONS_EXTRA
      "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\trailcfg.lnk' '$INSTDIR\\\\trailcfg.exe'")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\trailcfg.lnk'")
endif()
include(CPack)
