# The Windows packages, with the same files: a ZIP holding one folder with both programs and everything
# they load (the Qt DLLs and plugins, hidapi's DLL, the MinGW-w64 runtime), so that unzipping is the whole
# installation; and an installer of that folder (packaging/WindowsInstaller.cmake).
set(K7_PROGRAMS tovra-k7-manager)
if(TARGET tovra-k7-trainer)
  list(APPEND K7_PROGRAMS tovra-k7-trainer)
endif()
install(TARGETS ${K7_PROGRAMS} RUNTIME DESTINATION .)

# The Qt libraries the programs link (Sql once the project uses it) and the plugins Qt loads at run time
# from the folders beside the programs: the window platform, the native style, TLS and the SQLite driver.
set(K7_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)
set(K7_QT_PLUGINS platforms Qt6::QWindowsIntegrationPlugin styles Qt6::QWindowsVistaStylePlugin
                  tls Qt6::QSchannelBackendPlugin)
if(TARGET Qt6::Sql)
  list(APPEND K7_QT_LIBRARIES Qt6::Sql)
  list(APPEND K7_QT_PLUGINS sqldrivers Qt6::QSQLiteDriverPlugin)
endif()
# hidapi::hidapi is an interface target over the DLL's own target, hidapi::winapi.
foreach(library ${K7_QT_LIBRARIES} hidapi::winapi)
  install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
while(K7_QT_PLUGINS)
  list(POP_FRONT K7_QT_PLUGINS folder plugin)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endwhile()

# Qt's own translations for the program's languages, from the build machine's Qt (the files are the same
# on every system): qtbase_XX.qm, or the older whole qt_XX.qm where a language has no qtbase_XX, in
# translations/ beside the programs.
set(K7_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Qt's .qm translations to ship")
foreach(language ${K7_LANGUAGES})
  foreach(catalogue qtbase qt)
    if(EXISTS ${K7_QT_TRANSLATIONS_DIR}/${catalogue}_${language}.qm)
      install(FILES ${K7_QT_TRANSLATIONS_DIR}/${catalogue}_${language}.qm DESTINATION translations)
      break()
    endif()
  endforeach()
endforeach()

# The MinGW-w64 runtime: the C++ library, the unwinder and the POSIX threads library, found where the
# cross compiler finds them, and stripped of their debugging symbols (libstdc++ shrinks from 23 MB to 2).
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  install(FILES ${dll_path} DESTINATION .)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dll}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME tovra-k7-manager)
set(CPACK_PACKAGE_VENDOR "Tovra")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch-screen manager for the Tovra K7 punching system")
set(CPACK_PACKAGE_FILE_NAME tovra-k7-manager-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(packaging/WindowsInstaller.cmake)
include(CPack)
