# A .cpp under tests/ that no target builds stops the configuration, naming it:
# configures a scratch project whose tests/ holds a built source, a source that
# a test compiles itself, a folder built elsewhere, and one stray source.
# Run as: cmake -DMODULE=<TestSources.cmake> -DWORK_DIR=<dir> -DGENERATOR=<name> -P StrayTestSource.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(StrayTestSource LANGUAGES CXX)
include(${MODULE})
add_subdirectory(tests)
tsl_check_test_sources(\${CMAKE_SOURCE_DIR}/tests)
")
file(WRITE ${WORK_DIR}/tests/CMakeLists.txt "add_subdirectory(Built)
tsl_test_sources_compiled_by_tests(ByATest/CompiledByATest.cpp)
tsl_test_folder_built_elsewhere(Elsewhere)
")
file(WRITE ${WORK_DIR}/tests/Built/CMakeLists.txt "add_executable(BuiltTests BuiltTest.cpp)\n")
foreach(source Built/BuiltTest.cpp ByATest/CompiledByATest.cpp Elsewhere/ElsewhereTest.cpp Topic/StrayTest.cpp)
  file(WRITE ${WORK_DIR}/tests/${source} "int main() { return 0; }\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "a project with a stray test source configures:\n${output}")
endif()
message("${output}")
