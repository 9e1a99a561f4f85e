# A project whose first folder to include the check of one definition
# (OneDefinition.cmake) does not call it, as when the check is turned off
# for one target by commenting its line out, and whose second folder does:
# the project configures. Run as:
#   cmake -DMODULE=<OneDefinition.cmake> -DCOMPILER=<C++ compiler> -DWORK=<a folder of its own>
#     -P OneDefinitionTurnedOff.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(TurnedOff LANGUAGES CXX)
function(tsl_warning_options id out)
  set(\${out} \"\" PARENT_SCOPE)
endfunction()
add_subdirectory(off)
add_subdirectory(on)
")
foreach(folder off on)
  file(WRITE ${WORK}/${folder}/${folder}.cpp "int F() { return 0; }\n")
  file(WRITE ${WORK}/${folder}/CMakeLists.txt "include(${MODULE})\nadd_library(${folder} SHARED ${folder}.cpp)\n")
endforeach()
file(APPEND ${WORK}/on/CMakeLists.txt "tsl_check_one_definition(on)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build -G Ninja -DCMAKE_CXX_COMPILER=${COMPILER}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "the project does not configure:\n${output}")
endif()
message("the project configures with the check turned off in its first folder")
