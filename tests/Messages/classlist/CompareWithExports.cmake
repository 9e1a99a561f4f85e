# The class records against the library's exports: every class whose message
# name the library exports (its m_strMessageName) has a record, and every
# record of a class described by its layout names such a class.
# Run as: cmake -DNM=<nm> -DLIBRARY=<.so> -DRECORDS=<records> -P CompareWithExports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
# _ZN<length><class>16m_strMessageName, with or without an ABI tag after it.
string(REGEX MATCHALL "_ZN[0-9]+CTarselMessage[A-Za-z0-9_]*16m_strMessageName" statics "${symbols}")
set(exported "")
foreach(symbol IN LISTS statics)
  string(REGEX MATCH "^_ZN([0-9]+)(.*)$" matched "${symbol}")
  string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${CMAKE_MATCH_1} name)
  list(APPEND exported ${name})
endforeach()
list(REMOVE_DUPLICATES exported)

file(STRINGS ${RECORDS} records REGEX "^class\t[^\t]+\tD\t")
set(recorded "")
foreach(record IN LISTS records)
  string(REPLACE "\t" ";" fields "${record}")
  list(GET fields 1 name)
  list(APPEND recorded ${name})
endforeach()

set(missing ${exported})
list(REMOVE_ITEM missing ${recorded})
set(unexported ${recorded})
list(REMOVE_ITEM unexported ${exported})
list(LENGTH exported count)
if(missing OR unexported OR count EQUAL 0)
  message(FATAL_ERROR "classes the library exports without a record: ${missing}\n"
                      "records of classes the library does not export: ${unexported}\n"
                      "exported message names: ${count}")
endif()
