# The check of one definition (OneDefinition.cmake) on the libraries of
# sources written for it (tests/BuildChecks/OneDefinition),
# linked by the build as it links the message library:
#  - OneDefinitionHarmless, of forms that keep one definition of each name or
#    a name the source's own, links;
#  - OneDefinitionClashes, whose sources (two families, each with a source in
#    a subfolder, and an object library and a static library that it links)
#    define helpers and types of the same names with other bodies or layouts,
#    does not: the check names each of them, as a compiler names an error, with
#    every place that defines it and the sources that bring each place. Every
#    build names what it judges by place; the build with clang names the rest
#    too, from its compiles' records.
#    Nothing else is named: not one of the harmless forms beside them.
# Each runs the library's link as the build runs it (ninja's command for it,
# without ninja, which would configure the build again where a CMake file has
# changed, under the other tests' feet), on the objects that the build made.
# Run as: cmake -DNINJA=<ninja> -DBUILD=<build folder> -DFIXTURE=<fixture library> -DLIBRARY=<its file>
#   -DJUDGES=places|records -DREADELF=<readelf> -P OneDefinitionCases.cmake
cmake_minimum_required(VERSION 3.25)
file(RELATIVE_PATH target ${BUILD} ${LIBRARY})
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands -s ${target} RESULT_VARIABLE failed OUTPUT_VARIABLE link)
if(failed OR NOT link MATCHES "/OneDefinition ")
  message(FATAL_ERROR "ninja has no link of ${target} through the check: ${link}")
endif()
execute_process(COMMAND sh -c "${link}" WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(FIXTURE STREQUAL "OneDefinitionHarmless")
  if(failed OR NOT output MATCHES "judged in 3 objects")
    message(FATAL_ERROR "the harmless forms did not link (exit ${failed}):\n${output}")
  endif()
  # Each object's record stays in its object (one of them bitcode, whose
  # record the link's code generation assembles): the library holds none.
  if(JUDGES STREQUAL "records")
    execute_process(COMMAND ${READELF} -S ${LIBRARY} RESULT_VARIABLE failed OUTPUT_VARIABLE sections)
    if(failed OR NOT sections MATCHES "\\.text" OR sections MATCHES "\\.odr\\.record")
      message(FATAL_ERROR "the library holds its objects' records (exit ${failed}):\n${sections}")
    endif()
  endif()
  message("the harmless forms link")
  return()
endif()
if(NOT failed)
  message(FATAL_ERROR "the library of clashes linked:\n${output}")
endif()

# What the check must name is written in the fixtures, each at the line that
# it names, as a compiler's own tests write it:
#   // expected-error@+1 {{text}}   every build names it, one line below;
#   // gcc-note@-2 {{text}}         a build with gcc names it, two lines above;
#   // clang-error@+1 {{text}}      the build with clang (judging its compiles'
#                                   records) alone names it;
#   // gcc-error@* {{text}}         it names this file without a line.
# The text is the diagnostic's whole, with the paths in it relative to the
# fixtures' folder.
set(F tests/BuildChecks/OneDefinition)
# A text as a CMake list of its lines, with the characters that a list reads
# (; \ [ ]) held as words; _tsl_line gives a line of it back as it was, to be
# printed.
function(_tsl_lines text out)
  string(REPLACE "<" "<less>" text "${text}")
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\\" "<backslash>" text "${text}")
  string(REPLACE "[" "<bracket>" text "${text}")
  string(REPLACE "]" "<closing>" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(_tsl_line text out)
  string(REPLACE "<bracket>" "[" text "${text}")
  string(REPLACE "<closing>" "]" text "${text}")
  string(REPLACE "<backslash>" "\\" text "${text}")
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<less>" "<" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
file(GLOB_RECURSE fixtures RELATIVE ${root}/${F} ${root}/${F}/*.cpp ${root}/${F}/*.h ${root}/${F}/*.inc ${root}/${F}/*.def)
set(expected "")
foreach(fixture IN LISTS fixtures)
  file(STRINGS ${root}/${F}/${fixture} marks REGEX "// (expected|gcc|clang)-(error|note)")
  if(NOT marks)
    continue()
  endif()
  # Each line by its number: a line's text with CMake's list characters kept
  # out of the way.
  file(READ ${root}/${F}/${fixture} text)
  _tsl_lines("${text}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "// (expected|gcc|clang)-(error|note)(@([-+][0-9]+|\\*))? {{(.*)}}$")
      continue()
    endif()
    set(builds ${CMAKE_MATCH_1})
    set(severity ${CMAKE_MATCH_2})
    set(offset "${CMAKE_MATCH_4}")
    set(message "${CMAKE_MATCH_5}")
    if(offset STREQUAL "*")
      set(at "${fixture}")
    else()
      math(EXPR at "${number} ${offset}")
      set(at "${fixture}:${at}")
    endif()
    set(diagnostic "${at}: ${severity}: ${message}")
    if(builds STREQUAL "expected" OR (builds STREQUAL "clang" AND JUDGES STREQUAL "records") OR
       (builds STREQUAL "gcc" AND NOT JUDGES STREQUAL "records"))
      list(APPEND expected "${diagnostic}")
    endif()
  endforeach()
endforeach()
if(NOT expected)
  message(FATAL_ERROR "no expected diagnostic found in ${F}")
endif()

# The diagnostics said, one a line, with paths relative to the fixtures.
string(REPLACE "${F}/" "" said "${output}")
_tsl_lines("${said}" said)
set(diagnostics "")
foreach(line IN LISTS said)
  if(line MATCHES ": (error|note): ")
    list(APPEND diagnostics "${line}")
  endif()
endforeach()

set(problems "")
foreach(diagnostic IN LISTS expected)
  if(NOT diagnostic IN_LIST diagnostics)
    _tsl_line("${diagnostic}" diagnostic)
    string(APPEND problems "\nnot said: ${diagnostic}")
  endif()
endforeach()
# Each once: a constructor's symbols for a complete object and for a base
# are one clash.
set(once ${diagnostics})
list(REMOVE_DUPLICATES once)
if(NOT once STREQUAL diagnostics)
  string(APPEND problems "\nsaid more than once: the same diagnostic (of ${diagnostics})")
endif()
# Nothing else: no harmless form, nor what only another build judges.
foreach(diagnostic IN LISTS diagnostics)
  if(NOT diagnostic IN_LIST expected)
    _tsl_line("${diagnostic}" diagnostic)
    string(APPEND problems "\nsaid, though harmless or not a case of this build: ${diagnostic}")
  endif()
endforeach()
# The advice fits the clash: a template's instance defined at two places is
# not told to go in an unnamed namespace as a plain helper is.
if(NOT output MATCHES "\nA template that is one source's own goes in its unnamed namespace, with its instances; an")
  string(APPEND problems "\nno advice for a template's instance defined at two places")
endif()
# The advice on a shared definition that uses an entity of a source's own
# fits the entity and the definition: a header's constant is declared inline
# constexpr; anything else is shared, and the definition may be the source's
# own instead only where it is no template's instance (gSized<long>). (A
# semicolon is matched by any character: a list would part the text there.)
if(JUDGES STREQUAL "records")
  set(own_advice "A definition that several sources share uses only what they share: what it calls or reads is \
declared in a header, outside any unnamed namespace and without `static`, and defined once.")
  foreach(advice
      "A header's constant at namespace scope \\(`constexpr` or `const`\\) is each including source's own. \
declared `inline constexpr`, it is one for all."
      "${own_advice}"
      "${own_advice} Where the definition is one source's helper, it goes in that source's unnamed namespace instead.")
    if(NOT output MATCHES "\n${advice}\n")
      string(APPEND problems "\nnot advised: ${advice}")
    endif()
  endforeach()
endif()
if(problems)
  message(FATAL_ERROR "${problems}\nThe build said:\n${output}")
endif()
message("each thing that two sources define is named with every place that defines it, and nothing harmless is named")
