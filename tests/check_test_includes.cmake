# The tests of core/ and platform/ build without the engine: cmake -DTESTS=<tests folder> -P
# Fails with every include of theirs (and of the support headers they use) that reaches
# past core/, platform/, kalvo.h and the engine-free support.
if(NOT TESTS)
  message(FATAL_ERROR "check_test_includes: TESTS is required")
endif()

# Allowed quoted includes, as regular expressions, per folder of tests/.
set(ALLOW_core "^core/" "^support/files\\.h$" "^support/case_trace\\.h$")
set(ALLOW_platform ${ALLOW_core} "^platform/" "^kalvo\\.h$" "^support/fakes/"
    "^support/rtf_reader\\.h$")
set(ALLOW_support/fakes ${ALLOW_platform})

set(faults "")
foreach(folder core platform support/fakes)
  file(GLOB files ${TESTS}/${folder}/*.h ${TESTS}/${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} incs REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${incs})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
      set(ok FALSE)
      foreach(pattern ${ALLOW_${folder}})
        if(inc MATCHES "${pattern}")
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH rel ${TESTS} ${f})
        list(APPEND faults "tests/${rel}: #include \"${inc}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Tests of core/ and platform/ reaching into the engine:\n${text}")
endif()
message(STATUS "Tests of core/ and platform/: engine-free")
