# The test files of a program are compiled ten to a source (a unity build), so that one
# file's helpers would meet another's: each file keeps its names in a namespace named after
# the file, opened on the line after each "namespace {" of it. cmake -DTESTS=<folder> -P
# checks every test file one folder down (support/ and jobs/ are not built so) and fails
# with each anonymous namespace that does not open the file's own.
if(NOT TESTS)
  message(FATAL_ERROR "check_test_namespaces: TESTS is required")
endif()

set(faults "")
file(GLOB files ${TESTS}/*/*.cpp)
foreach(f ${files})
  get_filename_component(folder ${f} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  if(folder STREQUAL "support" OR folder STREQUAL "jobs")
    continue()
  endif()
  get_filename_component(stem ${f} NAME_WE)
  # Every anonymous namespace opens the file's own on its next line.
  file(READ ${f} text)
  string(REGEX MATCHALL "\nnamespace {\n" anonymous "\n${text}")
  string(REGEX MATCHALL "\nnamespace {\nnamespace ${stem} {\n" own "\n${text}")
  list(LENGTH anonymous n_anonymous)
  list(LENGTH own n_own)
  if(NOT n_anonymous EQUAL n_own)
    file(RELATIVE_PATH rel ${TESTS} ${f})
    list(APPEND faults "tests/${rel}: \"namespace {\" not followed by \"namespace ${stem} {\"")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Test files whose names a unity build would mix:\n${text}")
endif()
message(STATUS "Test files: each keeps its names in a namespace of its own")
