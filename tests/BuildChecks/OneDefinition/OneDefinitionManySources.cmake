# The check of one definition (OneDefinition.cmake) given many objects whose
# records hold one name at two places: the clash names a few of the sources
# that bring each place and how many others, not every one on one line (a
# framework header's clash is brought by hundreds). The objects are copies of
# a fixture's; only their records (their sections .odr.record) are written
# here. Where they hold one definition,
# the summary counts the definitions that the objects did not record once
# each, however many objects name them, and not one that an object recorded.
# Run as: cmake -DCHECK=<the check's program> -DOBJCOPY=<objcopy> -DOBJECT=<an object> -DWORK=<a folder of its own>
#   -P OneDefinitionManySources.cmake
cmake_minimum_required(VERSION 3.25)
set(tab "\t")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The copy of the fixture's object numbered n, holding the record.
function(_tsl_object n record)
  file(WRITE ${WORK}/Source${n}.record "${record}")
  execute_process(COMMAND ${OBJCOPY} --remove-section .odr.record --add-section .odr.record=${WORK}/Source${n}.record
    --set-section-flags .odr.record=exclude ${OBJECT} ${WORK}/Source${n}.o RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot write a record into a copy of ${OBJECT}")
  endif()
endfunction()
set(objects "")
foreach(n RANGE 1 7)
  # Sources 1 to 6 bring Shared.h's definition, source 7 Other.h's.
  if(n LESS 7)
    set(header Shared.h)
  else()
    set(header Other.h)
  endif()
  _tsl_object(${n} "odr 5\nO${tab}${WORK}/Source${n}.cpp\n\
D${tab}c:@F@Helper#l#${tab}function${tab}Helper(long)${tab}${WORK}/${header}${tab}3${tab}14${tab}13440906238027513837\nT${tab}long (long)\nE\n")
  list(APPEND objects ${WORK}/Source${n}.o)
endforeach()
execute_process(COMMAND ${CHECK} ${WORK} ${WORK}/report records true ${objects}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(error "Shared.h:3: error: `Helper(long)` is defined here (included by Source1.cpp, Source2.cpp, Source3.cpp and 3 others) and at 1 other place")
set(note "Other.h:3: note: defined here too (included by Source7.cpp)")
string(FIND "${output}" "${error}" at_error)
string(FIND "${output}" "${note}" at_note)
if(NOT failed STREQUAL "1" OR at_error EQUAL -1 OR at_note EQUAL -1)
  message(FATAL_ERROR "exit ${failed}, not naming a few sources and how many others:\n${output}")
endif()

# The same objects with one definition of Helper(long). Sources 1 to 6 did
# not record definitions a and b, source 7 b, c and Helper(long) itself (its
# key's 64-bit FNV-1a digest): three definitions were judged by no object.
set(helper_digest ae3a190c289ed8a2)
foreach(n RANGE 1 7)
  if(n LESS 7)
    set(unrecorded "${tab}a${tab}b")
  else()
    set(unrecorded "${tab}b${tab}c${tab}${helper_digest}")
  endif()
  _tsl_object(${n} "odr 5\nO${tab}${WORK}/Source${n}.cpp\n\
D${tab}c:@F@Helper#l#${tab}function${tab}Helper(long)${tab}${WORK}/Shared.h${tab}3${tab}14${tab}13440906238027513837\nT${tab}long (long)\n\
N${unrecorded}\nE\n")
endforeach()
execute_process(COMMAND ${CHECK} ${WORK} ${WORK}/report records true ${objects}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed OR NOT output MATCHES "judged in 7 objects: 1 definitions recorded, the 1 that several objects share"
   OR NOT output MATCHES "; not judged: 3 definitions in the system's headers")
  message(FATAL_ERROR "exit ${failed}, not counting each definition that was not judged once:\n${output}")
endif()
message("a clash brought by many sources names a few and how many others; what none recorded is counted once")
