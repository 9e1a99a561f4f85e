# Reads the class records that the define macros of the message library leave in
# its section .tsl.classes: Messages/framework/ClassRecord.h writes them and says
# what each column holds. Every reader of the records reads them here, by the
# column names below, so that the format is written once on each side.
include_guard(GLOBAL)

# The columns of a record, in order; a record is a line that starts with "class".
set(TSL_CLASS_RECORD_COLUMNS class name kind source constructor types fields result scalars)
# The columns that hold comma-separated lists.
set(TSL_CLASS_RECORD_LISTS types fields scalars)

# tsl_read_class_records(<file> <out>): the records that <file> (the section,
# copied out) holds, one per class; empty when it holds none.
function(tsl_read_class_records file out)
  file(STRINGS ${file} records REGEX "^class\t")
  set(${out} "${records}" PARENT_SCOPE)
endfunction()

# tsl_split_class_record(<record> <prefix>): sets <prefix>_<column> for each
# column of one record, a list column as a CMake list (empty where the record
# has "-"), and <prefix>_problem to a sentence when the record has another
# number of columns, or to nothing.
function(tsl_split_class_record record prefix)
  string(REPLACE "\t" ";" values "${record}")
  list(LENGTH values count)
  list(LENGTH TSL_CLASS_RECORD_COLUMNS expected)
  if(NOT count EQUAL expected)
    set(${prefix}_problem "a class record has ${count} columns, not ${expected} (${TSL_CLASS_RECORD_COLUMNS}): ${record}"
        PARENT_SCOPE)
    return()
  endif()
  set(${prefix}_problem "" PARENT_SCOPE)
  set(index 0)
  foreach(column IN LISTS TSL_CLASS_RECORD_COLUMNS)
    list(GET values ${index} value)
    list(FIND TSL_CLASS_RECORD_LISTS ${column} is_list)
    if(is_list GREATER -1)
      if(value STREQUAL "-")
        set(value "")
      else()
        string(REPLACE "," ";" value "${value}")
      endif()
    endif()
    set(${prefix}_${column} "${value}" PARENT_SCOPE)
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
