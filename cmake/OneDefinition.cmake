# One definition of each thing that a library's objects share by name: the
# program of BuildChecks/OneDefinition/ runs as the library's linker launcher.
# It reads every object and every archive that the link is given, and starts
# the link only where no two of them define one name as two things (its
# README.md says how it tells them apart).
#
# What it judges follows from the build's type:
#  - every build: the place of each function and variable that the objects
#    define, from their line tables. Every source of the folder that calls
#    tsl_check_one_definition gets them (-g1, once, before the folder's own
#    flags, so that those may ask for more: a -g0 there stops the link, naming
#    the objects that hold nothing to judge). The target's sources are
#    compiled with -ffat-lto-objects too: where the build optimises at the
#    link (CMAKE_INTERPROCEDURAL_OPTIMIZATION, whose -fno-fat-lto-objects goes
#    before a target's own options, or -flto in the flags), each object then
#    holds its code beside gcc's intermediate code, and the check judges that
#    code; an object of intermediate code alone stops the link, named. (Without
#    -flto gcc writes the same code with it.)
#  - a debug build (scripts/test.sh's sanitizer stage) also judges each type's
#    members and the bytes of each function and variable that several objects
#    define, with each one's initialiser and exception tables. It compiles the
#    target with full debug information (-g) for the one, and the other needs
#    unoptimised objects: the link stops at an object that is not. It compiles with -fnon-call-exceptions too: otherwise gcc
#    leaves a cleanup for an exception out of an inline function's copy where
#    the source has shown it, earlier, that the callee throws nothing, and the
#    copies of one definition differ with what else each source holds. And
#    with -femit-class-debug-always: gcc otherwise describes a class with a
#    virtual function defined out of line (every message class) in full only
#    in the object that holds its table of virtual functions, and in the
#    others only declares it, so that a source whose macro gives the class
#    other members or other virtual functions would go unseen.
# With gcc only: a build with another compiler judges nothing, and each link
# of the target says so, in the line that a gcc build gives what it judged.
#
# tsl_check_one_definition(<target>) judges the target's objects before each
# of its links and writes what it judged, and what that cost, to
# cmake/<target>.one-definition in the build folder. Call it in the folder that
# defines the target.

# What the check judges, in the folder that includes this: the records of
# clang's compiles in a build with clang, "all" in a debug build with gcc,
# "places" in any other.
string(TOUPPER "${CMAKE_BUILD_TYPE}" _tsl_build_type)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TSL_ONE_DEFINITION_JUDGES records)
elseif(_tsl_build_type STREQUAL "DEBUG")
  set(TSL_ONE_DEFINITION_JUDGES all)
else()
  set(TSL_ONE_DEFINITION_JUDGES places)
endif()

include_guard(GLOBAL)
set(tsl_one_definition_folder ${PROJECT_SOURCE_DIR}/BuildChecks/OneDefinition)

# The check's own program (BuildChecks/OneDefinition), built once.
function(_tsl_one_definition_tool)
  if(NOT TARGET OneDefinition)
    add_subdirectory(${tsl_one_definition_folder} ${PROJECT_BINARY_DIR}/BuildChecks/OneDefinition)
  endif()
endfunction()

# Has the target's sources compiled with the plugin that records their
# definitions beside each object, in a build with clang: anew when the plugin
# changes. Each compile records its command line too, where an archive's
# member names the object whose record it is.
function(tsl_record_definitions target)
  _tsl_one_definition_tool()
  add_dependencies(${target} RecordDefinitions)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set_property(SOURCE ${sources} DIRECTORY ${folder} APPEND PROPERTY OBJECT_DEPENDS
    ${PROJECT_BINARY_DIR}/cmake/RecordDefinitions.so)
endfunction()

function(tsl_check_one_definition target)
  set(report ${PROJECT_BINARY_DIR}/cmake/${target}.one-definition)
  _tsl_one_definition_tool()
  if(TSL_ONE_DEFINITION_JUDGES STREQUAL "records")
    target_compile_options(${target} PRIVATE -fplugin=${PROJECT_BINARY_DIR}/cmake/RecordDefinitions.so
      -frecord-command-line)
    tsl_record_definitions(${target})
  else()
    if(NOT CMAKE_CXX_FLAGS MATCHES "^-g1( |$)")
      set(CMAKE_CXX_FLAGS "-g1 ${CMAKE_CXX_FLAGS}" PARENT_SCOPE)
    endif()
    target_compile_options(${target} PRIVATE -ffat-lto-objects)
  endif()
  if(TSL_ONE_DEFINITION_JUDGES STREQUAL "all")
    target_compile_options(${target} PRIVATE -g -fnon-call-exceptions -femit-class-debug-always)
  endif()
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER
    "${PROJECT_BINARY_DIR}/cmake/OneDefinition;${PROJECT_SOURCE_DIR};${report};${TSL_ONE_DEFINITION_JUDGES}")
  add_dependencies(${target} OneDefinition)
  # A new check links the target again, which runs it.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/cmake/OneDefinition)
endfunction()
