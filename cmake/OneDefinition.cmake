# One definition of each thing that a library's objects share by name: before
# the library links, cmake/OneDefinition.cpp reads every object that goes into
# it and stops the build where two of them define one symbol or one type from
# two places, or one data symbol or one type with two sizes, naming each place
# (that file says why and how).
#
# It judges by the compiler's debug information: the objects are compiled with
# it in full (-g), which the type descriptions need; line tables alone, as the
# build type may ask for, describe no type. With gcc only: clang describes what
# the other compiler's build has already judged.
#
# tsl_check_one_definition(<target>) runs the check before each link of the
# target, and writes what it judged and what that cost to
# cmake/<target>.one-definition in the build folder. tsl_one_definition_command(<out> <target>) compiles the target's
# sources for the check and sets <out> to the command that judges its objects,
# which tests run on objects of their own.
include_guard(GLOBAL)
set(tsl_one_definition_source ${CMAKE_CURRENT_LIST_DIR}/OneDefinition.cpp)

# The check's own program, built once, plainly: no sanitizer of the build's
# watches a tool of the build.
function(_tsl_one_definition_tool)
  if(TARGET OneDefinition)
    return()
  endif()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TSL_LIBDW REQUIRED IMPORTED_TARGET libdw)
  add_executable(OneDefinition ${tsl_one_definition_source})
  tsl_warning_options(${CMAKE_CXX_COMPILER_ID} warnings)
  set_target_properties(OneDefinition PROPERTIES COMPILE_OPTIONS "${warnings}" LINK_OPTIONS ""
                                                 RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/cmake)
  target_link_libraries(OneDefinition PRIVATE PkgConfig::TSL_LIBDW)
endfunction()

function(tsl_one_definition_command out target)
  _tsl_one_definition_tool()
  target_compile_options(${target} PRIVATE -g)
  set(objects ${CMAKE_CURRENT_BINARY_DIR}/${target}Objects.txt)
  # (CMake lists a precompiled header too.)
  file(GENERATE OUTPUT ${objects}
       CONTENT "$<JOIN:$<FILTER:$<TARGET_OBJECTS:${target}>,INCLUDE,\\.o$>,\n>\n")
  add_dependencies(${target} OneDefinition)
  set(${out} ${PROJECT_BINARY_DIR}/cmake/OneDefinition ${PROJECT_SOURCE_DIR} ${objects} PARENT_SCOPE)
endfunction()

function(tsl_check_one_definition target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  tsl_one_definition_command(command ${target})
  # (What it judged and what that cost, for scripts/test.sh to print.)
  add_custom_command(TARGET ${target} PRE_LINK COMMAND ${command} ${PROJECT_BINARY_DIR}/cmake/${target}.one-definition
                     VERBATIM)
  # A new check links the target again, which runs it.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/cmake/OneDefinition)
endfunction()
