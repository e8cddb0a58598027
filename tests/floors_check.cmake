# The floors check itself: for each spelling of an include, a small source tree whose circuits
# folder includes a file by that spelling; the check must refuse the tree when the include
# reaches the shell floor above or the trig folder beside, and pass it otherwise.
# Run as: cmake -DCHECK=<floors.cmake> -DWORK=<scratch folder> -P floors_check.cmake
set(q "\"")
# Each row: what it is | the line in circuits/screen.cpp | fails or passes
set(rows
  "plain quoted|#include ${q}shell/window.h${q}|fails"
  "indented by blanks|    #include ${q}shell/window.h${q}|fails"
  "indented by a tab|\t#include ${q}shell/window.h${q}|fails"
  "blank after the hash|# include ${q}shell/window.h${q}|fails"
  "blanks and tabs everywhere| \t#\t include \t${q}shell/window.h${q}|fails"
  "no blank before the name|#include${q}shell/window.h${q}|fails"
  "angled|#include <shell/window.h>|fails"
  "angled without blank|#include<shell/window.h>|fails"
  "dot dot up|#include ${q}../shell/window.h${q}|fails"
  "dot then dot dot|#include ${q}./../shell/window.h${q}|fails"
  "through its own folder and up|#include ${q}../circuits/../shell/window.h${q}|fails"
  "a trailing comment|#include ${q}shell/window.h${q} // the window|fails"
  "same floor|#include ${q}trig/angles.h${q}|fails"
  "same floor by dot dot|#include ${q}../trig/angles.h${q}|fails"
  "a missing file above|#include ${q}shell/missing.h${q}|fails"
  "floor below|#include ${q}worked/text.h${q}|passes"
  "floor below, angled and indented|  #  include <worked/text.h>|passes"
  "floor below by dot dot|#include ${q}../worked/text.h${q}|passes"
  "own folder by name|#include ${q}circuits/other.h${q}|passes"
  "own folder beside|#include ${q}other.h${q}|passes"
  "a library header|#include <QString>|passes"
  "a library header with a folder|#include <QtCore/QString>|passes"
  "commented out|// #include ${q}shell/window.h${q}|passes")

set(failures "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 what)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  string(REPLACE "\\t" "\t" line "${line}")
  set(tree "${WORK}/floors_check_tree")
  file(REMOVE_RECURSE "${tree}")
  foreach(file shell/window.h trig/angles.h worked/text.h circuits/other.h)
    file(WRITE "${tree}/${file}" "#pragma once\n")
  endforeach()
  file(WRITE "${tree}/circuits/screen.cpp" "#include \"circuits/other.h\"\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    set(outcome passes)
  elseif(err MATCHES "circuits/screen.cpp:")
    set(outcome fails)
  else()
    set(outcome "fails without naming the file: ${err}")
  endif()
  if(NOT outcome STREQUAL expected)
    list(APPEND failures "${what} (${line}): ${outcome}, expected: ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}/floors_check_tree")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The floors check reads these includes wrongly:\n  ${text}")
endif()
list(LENGTH rows count)
message(STATUS "The floors check reads all ${count} spellings as it should.")
