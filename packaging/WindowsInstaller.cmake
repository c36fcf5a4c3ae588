# The Windows installer, made by CPack's NSIS generator with makensis (Debian's nsis package): it installs
# the ZIP's folder under Program Files, adds Start-menu entries for the programs and an uninstaller listed
# under "Installed apps". Both run silently with /S (the installer's folder with /D=C:\...). Neither touches
# the user's data folder (%APPDATA%\Tovra\...): the uninstaller removes the installed files only.
# Included by WindowsPackage.cmake before CPack, with K7_PROGRAMS set.

set(K7_INSTALLER_NAME "Tovra K7 manager")
# The values below reach the NSIS script as they are written here.
set(CPACK_VERBATIM_VARIABLES ON)
# A 64-bit installer, like the programs: it runs where they run (Wine without its 32-bit part included),
# and it writes the native registry and Program Files, not their 32-bit views. FileFunc gives GetSize.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include FileFunc.nsh")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${K7_INSTALLER_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${K7_INSTALLER_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${K7_INSTALLER_NAME}")
# The key under ...\Uninstall and under Software\Tovra: the package's name, the same from one version to the
# next (so that a new version replaces the old one) and apart from the programs' own names.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY tovra-k7-manager)
set(CPACK_NSIS_INSTALLED_ICON_NAME tovra-k7-manager.exe)
# The Installed apps entry gets the size of the installation, and no Modify or Repair: the stock script
# writes NoModify and NoRepair as strings, where Windows reads numbers.
set(K7_UNINSTALL_KEY
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
string(JOIN "\n" CPACK_NSIS_EXTRA_INSTALL_COMMANDS
  "\${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2"
  "WriteRegDWORD SHCTX \"${K7_UNINSTALL_KEY}\" EstimatedSize $0"
  "WriteRegDWORD SHCTX \"${K7_UNINSTALL_KEY}\" NoModify 1"
  "WriteRegDWORD SHCTX \"${K7_UNINSTALL_KEY}\" NoRepair 1")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")

# The Start-menu entries, beside the uninstaller's: one for each program, named as its window is.
set(CPACK_NSIS_MENU_LINKS tovra-k7-manager.exe "Tovra K7 manager")
if(tovra-k7-trainer IN_LIST K7_PROGRAMS)
  list(APPEND CPACK_NSIS_MENU_LINKS tovra-k7-trainer.exe "Tovra K7 trainer")
endif()
