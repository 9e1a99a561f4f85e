# Compiles LayoutErrors.cpp with one mistake switched on, and checks what the
# compiler says against the expectations written under the mistake
# (LayoutErrorExpectations.cmake): the count of errors and each text.
# Run as: cmake -DMISTAKE=<name> -DSOURCE=<LayoutErrors.cpp> "-DCOMPILE=<compiler;arguments>" -P LayoutErrorCompileMistake.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayoutErrorExpectations.cmake)

layout_expectations(${SOURCE} ${MISTAKE} "" texts errors)
execute_process(COMMAND ${COMPILE} -D${MISTAKE} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result MATCHES "^[0-9]+$")
  list(GET COMPILE 0 compiler)
  message(FATAL_ERROR "the compiler ${compiler} did not run: ${result}")
elseif(result EQUAL 0)
  message(FATAL_ERROR "${MISTAKE} compiles: the mistake does not stop the build")
endif()
layout_output_problems("${output}" "${texts}" ${errors} problems)
if(problems)
  message(FATAL_ERROR "${MISTAKE} stops the build, but not as expected:\n${problems}\nThe compiler said:\n${output}")
endif()
message("${MISTAKE} stops the build as expected:\n${output}")
