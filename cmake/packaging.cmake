# Installation and packages: `cmake --install` puts the programs, the menu
# entry, icons, AppStream data, manual pages and licence notices in place;
# CPack turns the same into trailcfg_<version>_<arch>.deb on Linux, and into
# a ZIP and an installer on Windows (package_windows.cmake).
include(GNUInstallDirs)

set(TRAILCFG_APP_ID io.github.trailcfg.trailcfg)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/package_windows.cmake)
else()
  if(TARGET trailcfg)
    install(TARGETS trailcfg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  install(TARGETS trailcfg-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
  # Manual pages and the changelog are installed gzipped with maximum
  # compression and no time stamp, as Debian wants them.
  find_program(GZIP_PROGRAM gzip REQUIRED)
  set(gz_dir ${PROJECT_BINARY_DIR}/packaging)
  # Makefile generators, unlike Ninja, do not make an output's folder.
  file(MAKE_DIRECTORY ${gz_dir})
  function(trailcfg_gzip source output)
    add_custom_command(OUTPUT ${output}
      COMMAND ${GZIP_PROGRAM} -9nc ${source} > ${output}
      DEPENDS ${source} VERBATIM)
  endfunction()

  trailcfg_gzip(${packaging_dir}/trailcfg.1 ${gz_dir}/trailcfg.1.gz)
  trailcfg_gzip(${packaging_dir}/changelog ${gz_dir}/changelog.gz)
  set(packaging_outputs ${gz_dir}/trailcfg.1.gz ${gz_dir}/changelog.gz)

  # trailcfg-tool's manual page is written by the tool from its own command
  # table, so it always lists every command and option; it needs the tool to
  # run on the build host.
  if(NOT CMAKE_CROSSCOMPILING)
    add_custom_command(OUTPUT ${gz_dir}/trailcfg-tool.1
      COMMAND $<TARGET_FILE:trailcfg-tool> --manual-page > ${gz_dir}/trailcfg-tool.1
      DEPENDS trailcfg-tool VERBATIM)
    trailcfg_gzip(${gz_dir}/trailcfg-tool.1 ${gz_dir}/trailcfg-tool.1.gz)
    list(APPEND packaging_outputs ${gz_dir}/trailcfg-tool.1.gz)
    install(FILES ${gz_dir}/trailcfg-tool.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(STATUS "cross-compiling: no manual page for trailcfg-tool")
  endif()
  add_custom_target(trailcfg_packaging_files ALL DEPENDS ${packaging_outputs})

  if(TARGET trailcfg)
    install(FILES ${gz_dir}/trailcfg.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${packaging_dir}/${TRAILCFG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${packaging_dir}/${TRAILCFG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${packaging_dir}/trailcfg.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 24 32 48 64 128 256)
      install(FILES ${packaging_dir}/icons/trailcfg-${size}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME trailcfg.png)
    endforeach()
  endif()
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/trailcfg)
  install(FILES ${packaging_dir}/copyright ${PROJECT_SOURCE_DIR}/NOTICE DESTINATION ${doc_dir})
  install(FILES ${gz_dir}/changelog.gz DESTINATION ${doc_dir})
endif()

set(CPACK_PACKAGE_NAME trailcfg)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The trailcfg developers")
set(CPACK_PACKAGE_CONTACT "The trailcfg developers <trailcfg@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings generator for cellular trail cameras")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Library dependencies come from dpkg-shlibdeps; what it cannot see is a
  # recommendation: the font for the Chinese interface and Qt's own
  # translations of standard buttons and dialogs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # libcurl is loaded only when a connection test runs, so dpkg-shlibdeps
  # does not see it.
  if(TRAILCFG_NET)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85)")
  endif()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
  # The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack indents this.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "trailcfg writes the settings of a cellular (4G) trail camera onto the
camera's SD card: how pictures are sent (e-mail, FTP, a camera cloud or not
at all), the mobile operator from a built-in table of 43 countries,
accounts, recipients, remote control and picture size, and the camera's own
menu. Every file is written safely and read straight back before success is
reported. The interface is in English and Chinese.

trailcfg-tool, the command-line companion, shows what is inside a card's
files and generates them from JSON with the same checks.")
endif()

include(CPack)
