# The library's classes against its exports, after every link: each class that
# the define macros recorded in the section .tsl.classes
# (Messages/framework/ClassRecord.h) is exported (its table of virtual functions
# is among the library's dynamic symbols), and every message name that the
# library exports (a class's m_strMessageName) belongs to a recorded class. A
# class declared without TSL_API links into the library unseen and fails only
# when a caller links its members; this check stops the library's own build with
# the class's name instead. On failure the library is removed, so that the next
# build links it again.
# Run as: cmake -DOBJCOPY=<objcopy> -DNM=<nm> -DLIBRARY=<.so> -DRECORDS=<records out>
#               [-DREMOVE_ON_FAILURE=ON] -P CheckClassExports.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ClassRecords.cmake)
function(stop text)
  if(REMOVE_ON_FAILURE)
    file(REMOVE ${LIBRARY})
  endif()
  message(FATAL_ERROR "${text}")
endfunction()

execute_process(COMMAND ${OBJCOPY} -O binary --only-section=.tsl.classes ${LIBRARY} ${RECORDS} RESULT_VARIABLE failed)
if(failed)
  stop("${OBJCOPY} could not read the class records of ${LIBRARY}")
endif()
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  stop("${NM} could not read ${LIBRARY}")
endif()

tsl_read_class_records(${RECORDS} records)
if(NOT records)
  stop("${LIBRARY} holds no class record")
endif()
set(described "")
set(problems "")
foreach(record IN LISTS records)
  tsl_split_class_record("${record}" class)
  if(class_problem)
    stop("${class_problem}")
  endif()
  set(name ${class_name})
  if(class_kind STREQUAL "D")
    list(APPEND described ${name})
  endif()
  string(LENGTH "${name}" length)
  # _ZTV<length><name>: the class's table of virtual functions.
  string(FIND "${symbols}" " _ZTV${length}${name}\n" at)
  if(at EQUAL -1)
    string(REGEX REPLACE "\\.cpp$" ".h" header "${class_source}")
    list(APPEND problems "${name} (${class_source}) is not exported from the library: declare it `class TSL_API ${name}` in ${header}.")
  endif()
endforeach()

# _ZN<length><class>16m_strMessageName, with or without an ABI tag after it.
string(REGEX MATCHALL "_ZN[0-9]+CTarselMessage[A-Za-z0-9_]*16m_strMessageName" statics "${symbols}")
foreach(symbol IN LISTS statics)
  string(REGEX MATCH "^_ZN([0-9]+)(.*)$" matched "${symbol}")
  string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${CMAKE_MATCH_1} name)
  if(NOT name IN_LIST described)
    list(APPEND problems "${name} exports its message name but has no class record: define its members with TSL_DEFINE_REQUEST or TSL_DEFINE_MESSAGE.")
  endif()
endforeach()
if(problems)
  list(REMOVE_DUPLICATES problems)
  list(JOIN problems "\n" text)
  stop("${text}")
endif()
