# The check of one definition (OneDefinition.cmake) given an object whose
# record of its definitions is spoilt or missing: each is named as one that
# cannot be read (a record that is there, with how it is mended), and the
# check stops the link (exit 1), never crashing and never passing. The object
# is a copy of a fixture's; only its record (its section .odr.record) is
# replaced, or removed.
# Run as: cmake -DCHECK=<the check's program> -DOBJCOPY=<objcopy> -DOBJECT=<an object> -DWORK=<a folder of its own>
#   [-DBITCODE=<an object of bitcode with its record>] -P OneDefinitionSpoiltRecords.cmake
cmake_minimum_required(VERSION 3.25)
set(tab "\t")
set(definition "D${tab}c:@F@Helper#l#${tab}function${tab}Helper(long)${tab}/src/Helper.h")
# Helper(long) at line 4, its facts of n bytes: "${at4}${tab}<n>${tab}<digest>" (the digest of facts that no
# other copy has is not compared).
set(at4 "${definition}${tab}4")
# Each case: its name, its record, and what the check says of it.
set(cases
  "empty" "" "in a format that the check does not read"
  "the last format" "odr 4\nE\n" "in a format that the check does not read"
  "no end" "odr 5\nO${tab}/src/A.cpp\n${at4}${tab}14${tab}0\nT${tab}long (long)\n" "ends before its end line"
  "cut inside a line" "odr 5\nO${tab}/src/A.cpp\n${at4}${tab}14${tab}0\nT" "ends before its end line"
  "facts that end inside a line" "odr 5\n${at4}${tab}3${tab}0\nT${tab}long (long)\nE\n"
    "cannot be read past its line `D"
  # (Facts whose count stops short of a line, or runs on over the next
  # definition's: each count is the record's word for where its facts end.)
  "facts counted short of their last line" "odr 5\n${at4}${tab}0${tab}0\nT${tab}long (long)\nE\n"
    "cannot be read past its line `T"
  "facts counted past the next definition"
    "odr 5\n${at4}${tab}73${tab}0\nT${tab}long (long)\n${definition}${tab}5${tab}0${tab}0\nE\n"
    "cannot be read past its line `D${tab}c:@F@Helper#l#${tab}function${tab}Helper(long)${tab}/src/Helper.h${tab}5"
  "a fact before any definition" "odr 5\nO${tab}/src/A.cpp\nK${tab}long Helper\nE\n" "cannot be read past its line `K"
  "a place's line that is no number" "odr 5\n${definition}${tab}four${tab}0${tab}0\nE\n" "cannot be read past its line `D"
  "a line that is too long a number" "odr 5\n${definition}${tab}99999999999999999999999${tab}0${tab}0\nE\n"
    "cannot be read past"
  "an alignment that is no number" "odr 5\n${at4}${tab}4${tab}0\nA${tab}-\nE\n" "cannot be read past its line `A"
  "a token's place that is no number" "odr 5\n${at4}${tab}18${tab}0\nL${tab}/src/Helper.h${tab}x\nE\n"
    "cannot be read past its line `L"
  "a line of no kind" "odr 5\n${at4}${tab}2${tab}0\n?\nE\n" "cannot be read past its line `?`"
  "a definition of no kind"
    "odr 5\nD${tab}c:@F@Helper#l#${tab}helper${tab}Helper(long)${tab}/src/Helper.h${tab}4${tab}0${tab}0\nE\n"
    "cannot be read past its line `D"
  "a line with a field too many" "odr 5\n${at4}${tab}6${tab}0\nA${tab}8${tab}8\nE\n" "cannot be read past its line `A"
  "what a declaration says of no entity" "odr 5\n${at4}${tab}11${tab}0\nC${tab}noreturn\nE\n"
    "cannot be read past its line `C"
  "an entity of the source's own of no kind"
    "odr 5\n${at4}${tab}25${tab}0\nR${tab}own${tab}calls${tab}${tab}Step${tab}source\nE\n" "cannot be read past its line `R"
  "the types that a definition names before any definition" "odr 5\nO${tab}/src/A.cpp\nY${tab}long\nE\n"
    "cannot be read past its line `Y"
  "a template's parameter of no kind" "odr 5\n${at4}${tab}16${tab}0\nP${tab}thing${tab}T${tab}one${tab}${tab}\nE\n"
    "cannot be read past its line `P"
  "a declaration's place that is no number"
    "odr 5\n${at4}${tab}0${tab}0\nX${tab}c:@gCount${tab}gCount${tab}/src/A.cpp${tab}x${tab}long\nE\n"
    "cannot be read past its line `X"
  "a declaration's bound of no kind"
    "odr 5\n${at4}${tab}0${tab}0\nX${tab}c:@gCount${tab}gCount${tab}/src/A.cpp${tab}3${tab}long[]${tab}some\nE\n"
    "cannot be read past its line `X"
  "a digest of what was not recorded that is no number" "odr 5\n${at4}${tab}0${tab}0\nN${tab}1f${tab}zz\nE\n"
    "cannot be read past its line `N"
  "a line past its end" "odr 5\n${at4}${tab}0${tab}0\nE\n${at4}${tab}0${tab}0\n" "goes on past its end line"
  "no record" "" "holds no record of its definitions")
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${OBJECT} NAME)
set(object ${WORK}/${name})
set(problems "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 3)
  math(EXPR record "${at} + 1")
  math(EXPR said "${at} + 2")
  list(GET cases ${at} case)
  list(GET cases ${record} text)
  list(GET cases ${said} expected)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${WORK}/record "${text}")
  set(add --add-section .odr.record=${WORK}/record --set-section-flags .odr.record=exclude)
  if(case STREQUAL "no record")
    set(add "")
  endif()
  execute_process(COMMAND ${OBJCOPY} --remove-section .odr.record ${add} ${OBJECT} ${object} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${case}: cannot write the record into a copy of ${OBJECT}")
  endif()
  execute_process(COMMAND ${CHECK} ${WORK} ${WORK}/report records true ${object}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(FIND "${output}" "${expected}" found)
  if(NOT failed STREQUAL "1" OR found EQUAL -1 OR NOT output MATCHES "error: the input (has a|holds no) record")
    string(APPEND problems "\n${case}: exit ${failed}, not naming it (${expected}):\n${output}")
  endif()
  # Each record that is there says how it is mended: no later build would
  # compile its source again for an object that is up to date (one that
  # another version of the plugin wrote, say).
  if(output MATCHES "has a record" AND NOT output MATCHES "\nA record of definitions that the check cannot use is \
mended by removing its object: the next build compiles its source again, which writes the record into its object.\n")
    string(APPEND problems "\n${case}: not saying how it is mended:\n${output}")
  endif()
endforeach()

# A record spoilt after a definition that another object's record holds
# alike (whose copy then stands for both objects): what the spoilt record
# held is taken back, and the objects whose records read are judged without
# it. Here Helper(long) is at line 4 in A's record and the spoilt B's, and at
# line 5 in C's: the clash names A's and C's sources alone.
function(_tsl_object name record)
  file(WRITE ${WORK}/${name}.record "${record}")
  execute_process(COMMAND ${OBJCOPY} --remove-section .odr.record --add-section .odr.record=${WORK}/${name}.record
    --set-section-flags .odr.record=exclude ${OBJECT} ${WORK}/${name}.o RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot write a record into a copy of ${OBJECT}")
  endif()
endfunction()
set(facts "${tab}14${tab}0\nT${tab}long (long)\n")
_tsl_object(A "odr 5\nO${tab}/src/A.cpp\n${at4}${facts}E\n")
_tsl_object(B "odr 5\nO${tab}/src/B.cpp\n${at4}${facts}A${tab}-\nE\n")
_tsl_object(C "odr 5\nO${tab}/src/C.cpp\n${definition}${tab}5${facts}E\n")
execute_process(COMMAND ${CHECK} ${WORK} ${WORK}/report records true ${WORK}/A.o ${WORK}/B.o ${WORK}/C.o
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT failed STREQUAL "1" OR NOT output MATCHES "B.o: error: the input has a record of its definitions that cannot be read past its line `A"
   OR NOT output MATCHES "Helper.h:4: error: `Helper[(]long[)]` is defined here [(]included by /src/A.cpp[)] and at 1 other place"
   OR NOT output MATCHES "Helper.h:5: note: defined here too [(]included by /src/C.cpp[)]")
  string(APPEND problems "\na record spoilt after a definition that another holds alike: exit ${failed}:\n${output}")
endif()

# An object of bitcode cut short anywhere (its record is in its module's
# assembly, read from the bitstream): named where its record is cut, and
# never a crash. (Cut after its record, it is judged by it, and the linker
# refuses what follows.)
if(BITCODE)
  file(SIZE ${BITCODE} size)
  foreach(n RANGE 1 31)
    math(EXPR cut "${size} * ${n} / 32")
    execute_process(COMMAND head -c ${cut} ${BITCODE} OUTPUT_FILE ${WORK}/cut.o)
    execute_process(COMMAND ${CHECK} ${WORK} ${WORK}/report records true ${WORK}/cut.o
      RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT (failed STREQUAL "1" AND output MATCHES "cut.o: error: the input (holds no record|has a record)") AND
       NOT (failed STREQUAL "0" AND output MATCHES "judged in 1 objects"))
      string(APPEND problems "\nbitcode cut at ${cut} of ${size} bytes: exit ${failed}:\n${output}")
    endif()
  endforeach()
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message("each spoilt record is named and stops the link")
