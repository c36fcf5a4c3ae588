# The fence around the layers, checked over the sources (cmake -P):
#  - no include climbs out of its folder with "../" (it would get round a layer's include view);
#  - <hidapi.h> only in device/ (the station) and sim/ (the simulated station);
#  - each layer links only layers that its own code includes.
# SOURCE_DIR: the project; LAYERS: "folder=linked,linked;folder=..." as the build links them.
cmake_minimum_required(VERSION 3.22)

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/app/*.[ch]* ${SOURCE_DIR}/cards/*.[ch]* ${SOURCE_DIR}/clock/*.[ch]* ${SOURCE_DIR}/device/*.[ch]*
     ${SOURCE_DIR}/event/*.[ch]* ${SOURCE_DIR}/model/*.[ch]* ${SOURCE_DIR}/operations/*.[ch]*
     ${SOURCE_DIR}/reader/*.[ch]* ${SOURCE_DIR}/receipts/*.[ch]* ${SOURCE_DIR}/storage/*.[ch]*
     ${SOURCE_DIR}/widgets/*.[ch]* ${SOURCE_DIR}/sim/*.[ch]*
     ${SOURCE_DIR}/trainer/*.[ch]* ${SOURCE_DIR}/tests/*.[ch]* ${SOURCE_DIR}/bench/*.[ch]*)

foreach(source ${sources})
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  string(REGEX MATCH "^[^/]+" folder ${source})
  foreach(line ${includes})
    if(line MATCHES "[\"<]\\.\\./")
      list(APPEND faults "${source}: climbs out of its folder: ${line}")
    endif()
    if(line MATCHES "<hidapi\\.h>" AND NOT folder MATCHES "^(device|sim)$")
      list(APPEND faults "${source}: <hidapi.h> outside device/ and sim/")
    endif()
    if(line MATCHES "\"([a-z]+)/")
      set_property(GLOBAL APPEND PROPERTY included_by_${folder} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()

string(REPLACE "|" ";" LAYERS "${LAYERS}")
foreach(layer ${LAYERS})
  string(REPLACE "=" ";" parts "${layer}")
  list(GET parts 0 folder)
  list(LENGTH parts count)
  if(count LESS 2)
    continue()
  endif()
  list(GET parts 1 linked)
  string(REPLACE "," ";" linked "${linked}")
  get_property(included GLOBAL PROPERTY included_by_${folder})
  foreach(other ${linked})
    if(NOT other IN_LIST included)
      list(APPEND faults "${folder}/ links ${other}/ but includes nothing of it")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The layers' fence has holes:\n  ${text}")
endif()
list(LENGTH sources checked)
message(STATUS "The fence holds over ${checked} files")
