# The engine's areas: one static library per folder of src/, each naming the areas it may
# use. The same lists drive the include check (cmake/check_includes.cmake), so an include
# that the graph does not allow fails the test suite.
#
#   kalvo_area(NAME FOLDER SOURCES file... USES area...)
#
# Every area may include core/ and engine.h with the areas' state headers (*/state.h);
# platform/ may include only core/ and kalvo.h.

# GCC does not keep the system-header mark of the headers it reads from a precompiled
# header, and its optimiser's bounds warnings (-Warray-bounds, -Wstringop-*) then fire on
# the standard library's own inline string code. An optimised GCC build of the engine
# therefore parses each source in full; the unoptimised sanitizer build, clang and the
# tests (compiled without optimisation) use the precompiled header.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(KALVO_AREA_PCH OFF)
else()
  set(KALVO_AREA_PCH ON)
endif()

# The standard headers that most sources of the engine and of the tests read.
set(KALVO_PCH_STD <algorithm> <array> <cmath> <cstdint> <memory> <string> <string_view>
                  <vector>)

set(KALVO_AREA_GRAPH "" CACHE INTERNAL "area=uses;... for the include check")
set_property(GLOBAL PROPERTY KALVO_AREA_GRAPH "")
set_property(GLOBAL PROPERTY KALVO_PCH_OWNER "")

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
  # Nearly every area source reads the same standard headers and engine.h with all the
  # state headers; parsing them takes about half of each source's compile time. They are
  # parsed once into a precompiled header that every area but platform/ (which may not see
  # engine.h) takes from the first area that makes it.
  if(KALVO_AREA_PCH)
    get_property(owner GLOBAL PROPERTY KALVO_PCH_OWNER)
    if(name STREQUAL "platform")
      target_precompile_headers(kalvo_${name} PRIVATE ${KALVO_PCH_STD})
    elseif(owner)
      target_precompile_headers(kalvo_${name} REUSE_FROM ${owner})
    else()
      target_precompile_headers(kalvo_${name} PRIVATE ${KALVO_PCH_STD}
                                ${CMAKE_SOURCE_DIR}/src/engine.h)
      set_property(GLOBAL PROPERTY KALVO_PCH_OWNER kalvo_${name})
    endif()
  endif()
  string(REPLACE ";" "," uses "${A_USES}")
  set_property(GLOBAL APPEND PROPERTY KALVO_AREA_GRAPH "${A_FOLDER}=${uses}")
endfunction()
