# A rule is one entry of the layout's list of rules: added alone, it stops the
# build of a layout that breaks it, with one error that gives its sentence and
# names the class, the key, the field and the line. Copies the framework's
# headers to WORK_DIR, adds the rule "bag keys above 99" to the copy's list, and
# compiles LayoutErrors.cpp with a field whose key is 500 (KEY_ABOVE_NINETY_NINE)
# and without it, against the copy and against the framework as it is.
# Run as: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<dir> "-DCOMPILE=<compiler;arguments>" -P LayoutErrorNewRule.cmake
cmake_minimum_required(VERSION 3.25)
set(framework ${WORK_DIR}/Messages/framework)
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB headers ${SOURCE_DIR}/Messages/framework/*.h ${SOURCE_DIR}/Messages/framework/*.def)
file(COPY ${headers} DESTINATION ${framework})

# The new entry goes first in the list, written as every entry is.
set(entry [[
    RULE(KeyAboveNinetyNine, InField, at.field.key > 99,                         \
         (.number = at.field.key, .name = at.field.name, .line = at.field.line), \
         (long Key, class Field), (f.number, FieldNamed<f.name>),                \
         "bag keys above 99 are not in use")                                     \
]])
file(READ ${framework}/Descriptor.h text)
string(REGEX MATCH "#define TSL_LAYOUT_RULES\\(RULE\\)[ ]*\\\\\n" list_head "${text}")
if(NOT list_head)
  message(FATAL_ERROR "Descriptor.h defines no list TSL_LAYOUT_RULES(RULE)")
endif()
string(REPLACE "${list_head}" "${list_head}${entry}" text "${text}")
file(WRITE ${framework}/Descriptor.h "${text}")

list(POP_FRONT COMPILE compiler)
function(compile framework_root mistake out_result out_output)
  set(define "")
  if(mistake)
    set(define -D${mistake})
  endif()
  execute_process(COMMAND ${compiler} -I${framework_root} ${COMPILE} ${define}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

# The key is a mistake only under the new rule.
compile(${SOURCE_DIR} KEY_ABOVE_NINETY_NINE result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a field with key 500 does not compile under the framework's own rules:\n${output}")
endif()
compile(${WORK_DIR} "" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "with the rule added, the layout without the mistake does not compile:\n${output}")
endif()
compile(${WORK_DIR} KEY_ABOVE_NINETY_NINE result output)
if(result EQUAL 0)
  message(FATAL_ERROR "with the rule added, a field with key 500 compiles: the rule never fires")
endif()

# One error, its sentence, and the note that names the class, the key, the field
# and the line, as LayoutErrors.cpp expects under the mistake.
include(${CMAKE_CURRENT_LIST_DIR}/LayoutErrorExpectations.cmake)
layout_expectations(${SOURCE_DIR}/tests/Messages/framework/layout-errors/LayoutErrors.cpp KEY_ABOVE_NINETY_NINE
                    with_the_new_rule texts errors)
layout_output_problems("${output}" "${texts}" ${errors} problems)
if(problems)
  message(FATAL_ERROR "with the rule added, a field with key 500 stops the build, but not as expected:\n"
                      "${problems}\nThe compiler said:\n${output}")
endif()
message("a rule added to the list stops the build of a layout that breaks it:\n${output}")
