# Checks that every path the README and docs/ name is there as named: a path into the source tree
# (src/, tests/, scripts/, bench/, docs/) in the source folder, a path into build/ (build/meshora,
# build/bench_circuitscreen) in the build folder being tested, whichever folder that is.
# Run as: cmake -DSOURCE=<source folder> -DBUILD=<build folder> [-DTEXTS=<file;...>] -P docpaths.cmake
if(NOT TEXTS)
  file(GLOB TEXTS ${SOURCE}/README.md ${SOURCE}/docs/*.md)
endif()
set(faults 0)
foreach(text IN LISTS TEXTS)
  file(READ "${text}" content)
  # Square brackets would hold a CMake list together; a link's are only punctuation here.
  string(REGEX REPLACE "[][]" " " content "${content}")
  # A path begins a word: not after a letter, a dot or a slash ("build-debug/", "../src/").
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_./-])(src|tests|scripts|bench|docs|build)/[A-Za-z0-9_./-]*"
         named "${content}")
  foreach(path IN LISTS named)
    string(REGEX REPLACE "^[^A-Za-z0-9_./-]" "" path "${path}")
    # A full stop after a path ends the sentence.
    string(REGEX REPLACE "[.]+$" "" path "${path}")
    if(path MATCHES "^build/(.*)")
      set(where "${BUILD}/${CMAKE_MATCH_1}")
    else()
      set(where "${SOURCE}/${path}")
    endif()
    if(NOT EXISTS "${where}")
      get_filename_component(name "${text}" NAME)
      message("${name} names ${path}, which is not there (looked for ${where})")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults} path(s) named are not there.")
endif()
