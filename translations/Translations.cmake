# The program's translations: one .ts file a language in this folder, built to .qm by lrelease and held in
# the program's resources under :/i18n. `cmake --build <build> --target update_translations` runs lupdate
# over the layers' sources and brings the .ts files up to date; Qt Linguist edits them.
set(K7_LANGUAGES de sv nb cs fr ru)
set(K7_TS_FILES)
foreach(language ${K7_LANGUAGES})
  list(APPEND K7_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/tovra-k7-manager_${language}.ts)
endforeach()

set(K7_TRANSLATED_SOURCES)
foreach(folder model device storage cards clock reader widgets event operations receipts app)
  file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(APPEND K7_TRANSLATED_SOURCES ${folder_sources})
endforeach()

# UI_TEXT (widgets/UiText.h) marks a window's fixed text as QT_TR_NOOP does. No line numbers: a .ts file
# changes only when a text does.
qt_add_translations(k7app
  TS_FILES ${K7_TS_FILES}
  SOURCES ${K7_TRANSLATED_SOURCES}
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -tr-function-alias QT_TR_NOOP+=UI_TEXT -locations none -no-obsolete)
