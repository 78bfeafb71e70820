# The kalvo program names libkalvo.so by its path from the program's own folder and carries
# no run path (which the loader would search for the system libraries too).
#   cmake -DREADELF=... -DPROGRAM=<kalvo> -DLIBRARY=<path from the program's folder> -P ...
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${PROGRAM}")
endif()
string(FIND "${dynamic}" "(NEEDED)             Shared library: [$ORIGIN/${LIBRARY}]" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} does not name $ORIGIN/${LIBRARY}:\n${dynamic}")
endif()
if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)")
  message(FATAL_ERROR "${PROGRAM} carries a run path:\n${dynamic}")
endif()
