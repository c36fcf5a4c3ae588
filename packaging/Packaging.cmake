# Install layout and the Debian package: the programs, the udev rule for the master station's hidraw
# device, the desktop entries and the icon. On Windows, the ZIP package instead.
if(WIN32)
  include(packaging/WindowsPackage.cmake)
  return()
endif()
include(GNUInstallDirs)

set(K7_PROGRAMS tovra-k7-manager)
if(TARGET tovra-k7-trainer)
  list(APPEND K7_PROGRAMS tovra-k7-trainer)
  install(FILES packaging/tovra-k7-trainer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(TARGETS ${K7_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/70-tovra-k7.rules DESTINATION lib/udev/rules.d)
install(FILES packaging/tovra-k7-manager.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tovra-k7-manager.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovra-k7-manager)
set(CPACK_PACKAGE_VENDOR "Tovra")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch-screen manager for the Tovra K7 punching system")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tovra-k7-manager)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovra K7 team <team@tovra-k7.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver of Qt is a plugin: no library links it, so shlibdeps cannot find it. Qt's own
# translations (its dialogs and buttons in the operator's language) are files Qt loads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Drives the Tovra K7 USB master station: programs stations through setting cards with a\n full-screen countdown, checks and exports punches, writes competitor numbers and formats\n cards, writes mode command cards, and reads cards in a loop posting signed results to a\n web host. Includes the udev rule that gives the logged-in user access to the station.")
include(CPack)
