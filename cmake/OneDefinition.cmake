# One definition of each thing that a library's objects share by name: before
# the library links, cmake/OneDefinition.cpp reads every object that goes into
# it and stops the build where two of them define one symbol or one type from
# two places, or one data symbol or one type with two sizes, naming each place
# (that file says why and how).
#
# It judges by the compiler's debug information. Line tables (-g1) place the
# symbols; the types are described in full debug information (-g) alone. An
# unoptimised build makes that at no cost worth a word, so a debug build of
# the library takes it (scripts/test.sh's sanitizer stage); in an optimised
# build it would cost the library's sources about a third more time to compile, so
# there the check judges the types only where the build's own flags ask for
# full debug information, and takes line tables where they ask for none. With
# gcc only: clang describes what the other compiler's build has already
# judged.
#
# tsl_check_one_definition(<target>) runs the check before each link of the
# target, and writes what it judged and what that cost to
# cmake/<target>.one-definition in the build folder.
# tsl_one_definition_command(<out> <target>) compiles the target's sources with
# full debug information and sets <out> to the command that judges its
# objects, which tests run on objects of their own.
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

# The level of debug information that the build's flags ask for: 0 to 3.
function(_tsl_debug_level out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(options UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  set(level 0)
  foreach(option IN LISTS options)
    if(option MATCHES "^-g([0-3]?)$")
      set(level 2)
      if(NOT CMAKE_MATCH_1 STREQUAL "")
        set(level ${CMAKE_MATCH_1})
      endif()
    elseif(option MATCHES "^-g(gdb|dwarf)")
      set(level 2)
    endif()
  endforeach()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# Sets <out> to the command that judges the target's objects (and builds the
# check's program first).
function(_tsl_one_definition_objects out target)
  _tsl_one_definition_tool()
  set(objects ${CMAKE_CURRENT_BINARY_DIR}/${target}Objects.txt)
  # (CMake lists a precompiled header too.)
  file(GENERATE OUTPUT ${objects} CONTENT "$<JOIN:$<FILTER:$<TARGET_OBJECTS:${target}>,INCLUDE,\\.o$>,\n>\n")
  add_dependencies(${target} OneDefinition)
  set(${out} ${PROJECT_BINARY_DIR}/cmake/OneDefinition ${PROJECT_SOURCE_DIR} ${objects} PARENT_SCOPE)
endfunction()

function(tsl_one_definition_command out target)
  target_compile_options(${target} PRIVATE -g)
  _tsl_one_definition_objects(command ${target})
  set(${out} ${command} PARENT_SCOPE)
endfunction()

function(tsl_check_one_definition target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  _tsl_debug_level(level)
  if(level LESS 2 AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -g)
  elseif(level EQUAL 0)
    target_compile_options(${target} PRIVATE -g1)
  endif()
  _tsl_one_definition_objects(command ${target})
  # (What it judged and what that cost, for scripts/test.sh to print.)
  add_custom_command(TARGET ${target} PRE_LINK COMMAND ${command} ${PROJECT_BINARY_DIR}/cmake/${target}.one-definition
                     VERBATIM)
  # A new check links the target again, which runs it.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/cmake/OneDefinition)
endfunction()
