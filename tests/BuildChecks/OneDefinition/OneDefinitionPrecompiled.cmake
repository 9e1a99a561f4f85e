# The check of one definition (OneDefinition.cmake) in a build where one
# source reads a header from a precompiled header and another parses it (a
# target's precompiled headers, skipped by one source): the first's record
# holds no tokens of the header's definitions, which are compared by the rest
# of what was recorded. The sound form links; a layout that a macro of the
# other source changes is still named, whether or not the precompiled header
# begins with the pragma that makes it the system's.
# Each object is compiled as the build compiles them, through RecordedCompile,
# which ends its record with the object's digest.
# Run as: cmake -DCOMPILER=<clang++> -DPLUGIN=<RecordDefinitions.so> -DCHECK=<the check's program>
#   -DRECORDED_COMPILE=<RecordedCompile> -DSOURCES=<the fixtures' folder> -DWORK=<a folder of its own>
#   -P OneDefinitionPrecompiled.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(flags -std=c++20 -fPIC -fplugin=${PLUGIN} -I${SOURCES})
function(_tsl_compile)
  execute_process(COMMAND ${RECORDED_COMPILE} 0 ${COMPILER} ${flags} ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "cannot compile (${ARGN}): ${errors}")
  endif()
endfunction()
# Each precompiled header twice: plain, and as CMake makes it for a target
# by default, behind a prologue that makes it the system's to the compiler
# (which must not keep its definitions from being judged): a header that
# holds the prologue and includes the target's headers, included by the
# file that is compiled to the precompiled header (in the file compiled, the
# pragma would be ignored).
set(problems "")
file(WRITE ${WORK}/pch.hxx.cxx "/* the precompiled header's own file */\n")
foreach(prologue "" "#pragma clang system_header")
  file(WRITE ${WORK}/pch.hxx "${prologue}\n#include \"${SOURCES}/Precompiled.h\"\n")
  _tsl_compile(-x c++-header ${WORK}/pch.hxx.cxx -include ${WORK}/pch.hxx -o ${WORK}/precompiled.pch)
  _tsl_compile(-c ${SOURCES}/PrecompiledA.cpp -o ${WORK}/A.o -include-pch ${WORK}/precompiled.pch)
  _tsl_compile(-c ${SOURCES}/PrecompiledB.cpp -o ${WORK}/B.o)
  _tsl_compile(-c ${SOURCES}/PrecompiledB.cpp -o ${WORK}/Wide.o -DPRECOMPILED_WIDE)

  execute_process(COMMAND ${CHECK} ${SOURCES} ${WORK}/report records true ${WORK}/A.o ${WORK}/B.o
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed OR NOT output MATCHES "judged in 2 objects" OR NOT output MATCHES "[(]3 of them without their tokens")
    string(APPEND problems "\nwith the prologue `${prologue}`, a header read from a precompiled header by one "
      "source did not link, or its definitions were not judged (exit ${failed}):\n${output}")
  endif()
  execute_process(COMMAND ${CHECK} ${SOURCES} ${WORK}/report records true ${WORK}/A.o ${WORK}/Wide.o
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT failed STREQUAL "1" OR NOT output MATCHES
     "Precompiled.h:5: error: type `PrecompiledRow` is defined here [(]included by PrecompiledA.cpp[)] and with other members")
    string(APPEND problems "\nwith the prologue `${prologue}`, a layout that differs from a precompiled header's "
      "was not named (exit ${failed}):\n${output}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message("a precompiled header's definitions are compared by what was recorded")
