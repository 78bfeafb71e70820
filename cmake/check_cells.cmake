# Cell-dictionary check: cmake -DSRC=<src folder> -P check_cells.cmake
# Master cells, columns, slots and record words are named in core/ alone, and the master
# array is read through its one accessor M(col, slot). Outside core/ this fails on
#   - a constant of its own that names a column, slot, cell or word (a constexpr whose name
#     holds Col, Slot, Cell or Word, or a MasterCell constant);
#   - a local M accessor (a function, member or lambda named M);
#   - an M(...) whose column is a bare number.
# Inside core/ it fails on a column constant (a constexpr named Col<Name>) in a header outside
# the cell dictionaries (core/cells/) and the record headers (core/records/).
if(NOT SRC)
  message(FATAL_ERROR "check_cells: SRC is required")
endif()


set(faults "")
set(count 0)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(f ${files})
  if(f MATCHES "^core/")
    if(f MATCHES "^core/(cells|records)/" OR NOT f MATCHES "[.]h$")
      continue()
    endif()
    file(STRINGS ${SRC}/${f} lines)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "constexpr[^=(]*[ \t]Col[A-Z][A-Za-z_0-9]*[ \t]*[={]")
        string(STRIP "${line}" shown)
        string(APPEND faults "src/${f}:${n}: a column constant outside the cell dictionaries: ${shown}\n")
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    continue()
  endif()
  # One list element a line: semicolons kept out of the list's way.
  file(READ ${SRC}/${f} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    # Comments say what they like.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    set(why "")
    if(code MATCHES "constexpr[^=;(]*[ \t][A-Za-z_0-9]*(Col|Slot|Cell|Word)[A-Za-z_0-9]*[ \t]*[={]")
      set(why "a column, slot, cell or word constant of its own")
    elseif(code MATCHES "(^|[^A-Za-z_0-9:])MasterCell[ \t]+[A-Za-z_0-9]+[ \t]*[={]")
      set(why "a MasterCell constant of its own")
    elseif(code MATCHES "(float|auto|double)[ \t]*&?[ \t]+M[ \t]*(\\(|=[ \t]*<lb>)")
      set(why "a local M accessor")
    elseif(code MATCHES "(^|[^A-Za-z_0-9])M\\([ \t]*[0-9]+[ \t]*,")
      set(why "M() with a bare column number")
    endif()
    if(why)
      string(STRIP "${line}" shown)
      string(REPLACE "<semicolon>" "" shown "${shown}")
      string(REPLACE "<lb>" "[" shown "${shown}")
      string(REPLACE "<rb>" "]" shown "${shown}")
      string(APPEND faults "src/${f}:${n}: ${why}: ${shown}\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR "Cell names outside the dictionary (${count}):\n${faults}")
endif()
message(STATUS "Cell dictionary: no cell named outside core/")
