# The engine's areas: one static library per folder of src/, each naming the areas it may
# use. The same lists drive the include check (cmake/check_includes.cmake), so an include
# that the graph does not allow fails the test suite.
#
#   kalvo_area(NAME FOLDER SOURCES file... USES area...)
#
# Every area may include core/ and engine.h with the areas' state headers (*/state.h);
# platform/ may include only core/ and kalvo.h.

set(KALVO_AREA_GRAPH "" CACHE INTERNAL "area=uses;... for the include check")
set_property(GLOBAL PROPERTY KALVO_AREA_GRAPH "")

function(kalvo_area name)
  cmake_parse_arguments(A "" "FOLDER" "SOURCES;USES" ${ARGN})
  if(NOT A_FOLDER)
    set(A_FOLDER ${name})
  endif()
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/${A_FOLDER}/)
  add_library(kalvo_${name} STATIC ${A_SOURCES})
  target_include_directories(kalvo_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(kalvo_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                                 VISIBILITY_INLINES_HIDDEN ON)
  set(libs kalvo_core)
  foreach(u ${A_USES})
    string(REPLACE "/" "_" u ${u})
    list(APPEND libs kalvo_${u})
  endforeach()
  target_link_libraries(kalvo_${name} PUBLIC ${libs})
  string(REPLACE ";" "," uses "${A_USES}")
  set_property(GLOBAL APPEND PROPERTY KALVO_AREA_GRAPH "${A_FOLDER}=${uses}")
endfunction()
