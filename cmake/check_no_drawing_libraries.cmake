# A library links no drawing library: neither among the libraries its dynamic section names
# (readelf -d) nor among all that the loader would map with it (ldd, when given). A design
# run that loads it then maps none of them.
#   cmake -DREADELF=... [-DLDD=...] -DLIBRARY=<shared library> -P ...
set(drawing "(cairo|fontconfig|freetype|pixman|png|libX|xcb|expat|brotli|harfbuzz)")

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
# Every library needs the C library: a list without it was not read right.
if(NOT needed MATCHES "libc\\.so")
  message(FATAL_ERROR "no C library among the libraries ${LIBRARY} names:\n${dynamic}")
endif()
foreach(entry ${needed})
  if(entry MATCHES "${drawing}")
    message(FATAL_ERROR "${LIBRARY} names a drawing library: ${entry}")
  endif()
endforeach()

if(LDD)
  execute_process(COMMAND ${LDD} ${LIBRARY} OUTPUT_VARIABLE mapped RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT mapped MATCHES "libc\\.so")
    message(FATAL_ERROR "${LDD} could not list the libraries of ${LIBRARY}:\n${mapped}")
  endif()
  string(REPLACE "\n" ";" lines "${mapped}")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(REGEX REPLACE " .*" "" name "${line}")
    if(name MATCHES "${drawing}")
      message(FATAL_ERROR "${LIBRARY} brings in a drawing library: ${line}")
    endif()
  endforeach()
endif()
