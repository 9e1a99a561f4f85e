# A layout rule cannot be without its report: with the report of one rule taken
# out of the framework's list of rules, a layout that breaks that rule must not
# compile. Copies the framework's headers to WORK_DIR, takes out the rule RULE,
# and compiles LayoutErrors.cpp with the mistake MISTAKE against the copy.
# Run as: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<dir> -DRULE=<name> -DMISTAKE=<macro>
#               "-DCOMPILE=<compiler;arguments>" -P RuleWithoutReport.cmake
cmake_minimum_required(VERSION 3.25)
set(framework ${WORK_DIR}/Messages/framework)
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB headers ${SOURCE_DIR}/Messages/framework/*.h ${SOURCE_DIR}/Messages/framework/*.def)
file(COPY ${headers} DESTINATION ${framework})

# The rule's entry runs from "RULE(<name>," to the next entry.
file(READ ${framework}/Descriptor.h text)
string(FIND "${text}" "RULE(${RULE}," from)
if(from EQUAL -1)
  message(FATAL_ERROR "Descriptor.h lists no rule ${RULE} followed by another")
endif()
string(SUBSTRING "${text}" 0 ${from} head)
math(EXPR from "${from} + 5")
string(SUBSTRING "${text}" ${from} -1 rest)
string(FIND "${rest}" "RULE(" next)
if(next EQUAL -1)
  message(FATAL_ERROR "Descriptor.h lists no rule ${RULE} followed by another")
endif()
string(SUBSTRING "${rest}" ${next} -1 tail)
file(WRITE ${framework}/Descriptor.h "${head}${tail}")

list(POP_FRONT COMPILE compiler)
execute_process(COMMAND ${compiler} -I${WORK_DIR} ${COMPILE} -D${MISTAKE}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "with the report of ${RULE} taken out, a layout that breaks the rule compiles")
endif()
message("without the report of ${RULE}, the layout stops the build:\n${output}")
