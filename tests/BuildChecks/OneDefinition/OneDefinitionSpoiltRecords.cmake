# The check of one definition (OneDefinition.cmake) given an object whose
# record of its definitions is spoilt, or is not the object's (its last line,
# the digest of the object that it was written for, missing or another's):
# each record below is named as one that cannot be read, with how it is
# mended, and the check stops the link (exit 1), never crashing and never
# passing. The object is a fixture's; only its record is replaced.
# Run as: cmake -DCHECK=<the check's program> -DOBJECT=<an object> -DWORK=<a folder of its own>
#   -P OneDefinitionSpoiltRecords.cmake
cmake_minimum_required(VERSION 3.25)
set(tab "\t")
set(definition "D${tab}c:@F@Helper#l#${tab}function${tab}Helper(long)${tab}/src/Helper.h")
# Each case: its name, its record, and what the check says of it.
set(cases
  "empty" "" "in a format that the check does not read"
  "another format" "odr 1\nE\n" "in a format that the check does not read"
  "no end" "odr 3\nO${tab}/src/A.cpp\n${definition}${tab}4\nT${tab}long (long)\n" "ends before its end line"
  "cut inside a line" "odr 3\nO${tab}/src/A.cpp\n${definition}${tab}4\nT" "ends before its end line"
  "a fact before any definition" "odr 3\nO${tab}/src/A.cpp\nK${tab}long Helper\nE\n" "cannot be read past its line `K"
  "a place's line that is no number" "odr 3\n${definition}${tab}four\nE\n" "cannot be read past its line `D"
  "a line that is too long a number" "odr 3\n${definition}${tab}99999999999999999999999\nE\n" "cannot be read past"
  "an alignment that is no number" "odr 3\n${definition}${tab}4\nA${tab}-\nE\n" "cannot be read past its line `A"
  "a token's place that is no number" "odr 3\n${definition}${tab}4\nL${tab}/src/Helper.h${tab}x\nE\n"
    "cannot be read past its line `L"
  "a line of no kind" "odr 3\n${definition}${tab}4\n?\nE\n" "cannot be read past its line `?`"
  "a definition of no kind" "odr 3\nD${tab}c:@F@Helper#l#${tab}helper${tab}Helper(long)${tab}/src/Helper.h${tab}4\nE\n"
    "cannot be read past its line `D"
  "a line with a field too many" "odr 3\n${definition}${tab}4\nA${tab}8${tab}8\nE\n" "cannot be read past its line `A"
  "what a declaration says of no entity" "odr 3\n${definition}${tab}4\nC${tab}noreturn\nE\n"
    "cannot be read past its line `C"
  "an entity of the source's own of no kind" "odr 3\n${definition}${tab}4\nR${tab}own${tab}calls${tab}${tab}Step${tab}source\nE\n"
    "cannot be read past its line `R"
  "the types that a definition names before any definition" "odr 3\nO${tab}/src/A.cpp\nY${tab}long\nE\n"
    "cannot be read past its line `Y"
  "a template's parameter of no kind" "odr 3\n${definition}${tab}4\nP${tab}thing${tab}T${tab}one${tab}${tab}\nE\n"
    "cannot be read past its line `P"
  "a declaration's place that is no number"
    "odr 3\n${definition}${tab}4\nX${tab}c:@gCount${tab}gCount${tab}/src/A.cpp${tab}x${tab}long\nE\n"
    "cannot be read past its line `X"
  "a declaration's bound of no kind"
    "odr 3\n${definition}${tab}4\nX${tab}c:@gCount${tab}gCount${tab}/src/A.cpp${tab}3${tab}long[]${tab}some\nE\n"
    "cannot be read past its line `X"
  "a digest of what was not recorded that is no number" "odr 3\n${definition}${tab}4\nN${tab}1f${tab}zz\nE\n"
    "cannot be read past its line `N"
  "no object's digest" "odr 3\n${definition}${tab}4\nE\n" "does not name the object that it was written for"
  "another object's digest" "odr 3\n${definition}${tab}4\nE\nH${tab}0123456789abcdef\n"
    "was written for another object, not for it")
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${OBJECT} NAME)
set(object ${WORK}/${name})
file(COPY_FILE ${OBJECT} ${object})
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
  file(WRITE ${object}.odr "${text}")
  execute_process(COMMAND ${CHECK} ${WORK} ${WORK}/report records true ${object}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(FIND "${output}" "${expected}" found)
  if(NOT failed STREQUAL "1" OR found EQUAL -1 OR NOT output MATCHES "error: the input has a record")
    string(APPEND problems "\n${case}: exit ${failed}, not naming it (${expected}):\n${output}")
  endif()
  # Each says how it is mended: no later build would compile its source
  # again for a record no newer than its object (one copied in from another
  # build folder, say).
  if(NOT output MATCHES "\nA record of definitions that the check cannot use is mended by removing it \\(or its \
object\\): the next build compiles its source again, which writes the record for its object.\n")
    string(APPEND problems "\n${case}: not saying how it is mended:\n${output}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message("each spoilt record is named and stops the link")
