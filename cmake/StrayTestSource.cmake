# Every test source under tests/ runs, or the configuration stops naming each
# one that does not, all at once: configures a scratch project whose tests/
# holds sources that run in each way the check knows, and sources that do not.
# Run as: cmake -DMODULE=<TestSources.cmake> -DWORK_DIR=<dir> -DGENERATOR=<name> -P StrayTestSource.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(StrayTestSource LANGUAGES CXX)
enable_testing()
include(GoogleTest)
include(${MODULE})
add_subdirectory(tests)
cmake_language(DEFER CALL tsl_check_test_sources \${CMAKE_SOURCE_DIR}/tests)
")
file(WRITE ${WORK_DIR}/tests/CMakeLists.txt "
add_executable(BuiltTests Built/BuiltTest.cpp)
target_link_libraries(BuiltTests PRIVATE Support)
target_compile_definitions(BuiltTests PRIVATE HELPER=\"$<TARGET_FILE:helper>\")
add_test(NAME Built COMMAND BuiltTests --flag \"\" \"a;b\")
add_library(Support STATIC Library/Support.cpp)
add_executable(helper Helper/Helper.cpp)
add_executable(DiscoveredTests Discovered/DiscoveredTest.cc)
gtest_discover_tests(DiscoveredTests DISCOVERY_MODE PRE_TEST)
add_library(Fixture SHARED Fixture/Fixture.cpp)
add_test(NAME Fixture COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:Fixture> -P check.cmake)
add_executable(scripted Scripted/Scripted.cpp)
tsl_test_targets_run_by(Scripted/run.sh scripted)
tsl_test_sources_compiled_by_tests(ByATest/CompiledByATest.cpp)
tsl_test_sources_not_built_here(NotHere/NotBuiltHere.cpp)
if(NOT RUNS_ONLY)
  add_executable(UnrunTests Unrun/UnrunTest.cpp)
  target_link_libraries(UnrunTests PRIVATE UnrunSupport)
  add_library(UnrunSupport STATIC Unrun/UnrunSupport.cpp)
endif()
")
file(WRITE ${WORK_DIR}/tests/Scripted/run.sh "")

# Each source, then what the configuration says of it: "-" (nothing) for one
# that runs, else the sentence that names it.
set(no_target "is built by no target")
set(not_run "is built only by")
set(cases
  Built/BuiltTest.cpp -
  Library/Support.cpp -
  Helper/Helper.cpp -
  Discovered/DiscoveredTest.cc -
  Fixture/Fixture.cpp -
  Scripted/Scripted.cpp -
  ByATest/CompiledByATest.cpp -
  NotHere/NotBuiltHere.cpp -
  Topic/StrayTest.cpp "${no_target}"
  Topic/StrayTest.cc "${no_target}"
  Topic/StrayTest.cxx "${no_target}"
  Topic/StrayTest.c "${no_target}"
  NotHere/Other.cpp "${no_target}"
  Unrun/UnrunTest.cpp "${not_run} UnrunTests, which no test runs"
  Unrun/UnrunSupport.cpp "${not_run} UnrunSupport, which no test runs")
set(pairs ${cases})
while(pairs)
  list(POP_FRONT pairs source)
  list(POP_FRONT pairs said)
  file(WRITE ${WORK_DIR}/tests/${source} "int main() { return 0; }\n")
endwhile()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps the sentences.
string(REGEX REPLACE "[ \n]+" " " output_text "${output}")
set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the project configures")
endif()
while(cases)
  list(POP_FRONT cases source)
  list(POP_FRONT cases said)
  string(REGEX REPLACE "([.+])" "\\\\\\1" shown "tests/${source}")
  if(said STREQUAL "-" AND output_text MATCHES "${shown} is built")
    list(APPEND failures "${source} runs, but the configuration names it")
  elseif(NOT said STREQUAL "-" AND NOT output_text MATCHES "${shown} ${said}")
    list(APPEND failures "the configuration does not say: tests/${source} ${said}")
  endif()
  if(NOT said STREQUAL "-")
    file(REMOVE ${WORK_DIR}/tests/${source})
  endif()
endwhile()

# Without them the project configures, and each test's command stays as written.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DRUNS_ONLY=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  list(APPEND failures "without the sources that do not run, the project does not configure:\n${output}")
else()
  file(READ ${WORK_DIR}/build/tests/CTestTestfile.cmake list)
  if(NOT list MATCHES "BuiltTests\" \"--flag\" \"\" \"a;b\"\\)")
    list(APPEND failures "the test's command is not passed on as written:\n${list}")
  endif()
endif()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}\n\nwhat the configuration said:\n${output}")
endif()
message("every source that does not run is named, and only those")
