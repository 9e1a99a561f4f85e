# The test lists that ctest reads (CTestTestfile.cmake, one per folder) are
# written when a configuration is generated. A configuration that stops with an
# error leaves the last good lists in place, while the files that they include
# may already be rewritten half-way: a discovered-test include file then
# includes itself, and ctest drowns in recursion errors. So each list of the last
# configuration is overwritten, as configuring starts, with a plain statement
# that the configuration failed; generating writes every list anew.
# Call before any folder adds tests.
function(tsl_guard_test_lists)
  string(CONCAT statement "message(FATAL_ERROR \"The last configuration of ${CMAKE_BINARY_DIR} stopped with an error, "
                          "so it lists no tests: configure it again once the error is mended.\")\n")
  set(lists ${CMAKE_BINARY_DIR}/CTestTestfile.cmake)
  while(lists)
    list(POP_FRONT lists list)
    if(NOT EXISTS ${list})
      continue()
    endif()
    # The folders below, as the list names them: subdirs("<folder>").
    get_filename_component(dir ${list} DIRECTORY)
    file(STRINGS ${list} subdirs REGEX "^subdirs\\(\".*\"\\)$")
    foreach(line IN LISTS subdirs)
      string(REGEX REPLACE "^subdirs\\(\"(.*)\"\\)$" "\\1" subdir "${line}")
      get_filename_component(subdir ${subdir} ABSOLUTE BASE_DIR ${dir})
      list(APPEND lists ${subdir}/CTestTestfile.cmake)
    endforeach()
    file(WRITE ${list} "${statement}")
  endwhile()
endfunction()
