# One definition of each thing that a library's objects share by name: the
# program of BuildChecks/OneDefinition/ runs as the library's linker launcher.
# It reads what every object and every archive that the link is given says of
# what it defines, and starts the link only where no two of them define one
# name as two things (its README.md says what it judges).
#
# What it judges follows from the compiler:
#  - with clang (scripts/test.sh's clang stage), everything: each source is
#    compiled with the plugin of BuildChecks/OneDefinition/Plugin, which writes
#    into the object, in a section that no link keeps, what clang read of each
#    definition that other sources may share (its place, tokens, type,
#    alignment, layout and what it refers to), and the link compares those
#    records.
#  - with gcc, the place of each function and variable that the objects
#    define, from their line tables, and each variable's size. Every source of
#    the folder that calls tsl_check_one_definition gets them (-g1, once,
#    before the folder's own flags, so that those may ask for more: a -g0
#    there stops the link, naming the objects that hold nothing to judge).
#    The target's sources are compiled with -ffat-lto-objects too: where the
#    build optimises at the link (CMAKE_INTERPROCEDURAL_OPTIMIZATION, whose
#    -fno-fat-lto-objects goes before a target's own options, or -flto in the
#    flags), each object then holds its code and line tables beside gcc's
#    intermediate code; an object of intermediate code alone stops the link,
#    named. gcc's code and debug information are not compared beyond that:
#    the code of one definition depends on the rest of its source (registers,
#    frame, where strings go), and equal bytes hide two declarations.
#
# tsl_check_one_definition(<target> [<object library>...]) judges the target's
# objects before each of its links and writes what it judged, and what that
# cost, to cmake/<target>.one-definition in the build folder. The object
# libraries named after it, whose objects it links, are compiled for the check
# as its own sources are. Call it in the folder that defines them.

# What the check judges, in the folder that includes this: the records of
# clang's compiles in a build with clang, the places in gcc's objects in any
# other.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TSL_ONE_DEFINITION_JUDGES records)
else()
  set(TSL_ONE_DEFINITION_JUDGES places)
endif()

include_guard(GLOBAL)

# The check's own program (BuildChecks/OneDefinition), built once, by
# whichever folder asks first. (Its folder is found from this file's, in the
# function: a variable set here would be set in the first includer's scope
# only.)
function(_tsl_one_definition_tool)
  if(NOT TARGET OneDefinition)
    add_subdirectory(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../BuildChecks/OneDefinition
                     ${PROJECT_BINARY_DIR}/BuildChecks/OneDefinition)
  endif()
endfunction()

# Has the target's sources compiled with the plugin that records their
# definitions in each object, in a build with clang: anew when the plugin
# changes. A compiler cache (a launcher of the target's own) keeps the record
# with its object, as it is in the object; ccache hashes the plugin with the
# compiler (by its time, or by its content with compiler_check=content, with
# which two build folders share its objects), not by its path.
#
# A compile waits for the plugin through the target RecordDefinitionsBuilt,
# which stands for its file: ninja orders a target's compiles only after the
# files of the utility targets that it depends on, not after a module
# library's link. Each source depends on that file too, so that a new plugin
# compiles it again; a unity build compiles its sources inside generated files
# that carry no property of theirs, so each of those (CMake's batches,
# unity_<n>_cxx.cxx, at most one for each batch of the target's files) is
# given the dependency by its name.
function(tsl_record_definitions target)
  _tsl_one_definition_tool()
  set(plugin ${PROJECT_BINARY_DIR}/cmake/RecordDefinitions.so)
  if(NOT TARGET RecordDefinitionsBuilt)
    add_custom_target(RecordDefinitionsBuilt DEPENDS ${plugin})
    add_dependencies(RecordDefinitionsBuilt RecordDefinitions)
  endif()
  add_dependencies(${target} RecordDefinitionsBuilt)
  target_compile_options(${target} PRIVATE -fplugin=${plugin})
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set_property(SOURCE ${sources} DIRECTORY ${folder} APPEND PROPERTY OBJECT_DEPENDS ${plugin})
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
    list(LENGTH sources count)
    if(batch AND count GREATER 0)
      math(EXPR last "(${count} - 1) / ${batch}")
    else()
      set(last 0)
    endif()
    get_target_property(binary ${target} BINARY_DIR)
    foreach(n RANGE ${last})
      set_property(SOURCE ${binary}/CMakeFiles/${target}.dir/Unity/unity_${n}_cxx.cxx DIRECTORY ${folder}
        APPEND PROPERTY OBJECT_DEPENDS ${plugin})
    endforeach()
  endif()
endfunction()

function(tsl_check_one_definition target)
  set(report ${PROJECT_BINARY_DIR}/cmake/${target}.one-definition)
  _tsl_one_definition_tool()
  foreach(compiled IN ITEMS ${target} ${ARGN})
    if(TSL_ONE_DEFINITION_JUDGES STREQUAL "records")
      tsl_record_definitions(${compiled})
    else()
      target_compile_options(${compiled} PRIVATE -ffat-lto-objects)
    endif()
  endforeach()
  if(NOT TSL_ONE_DEFINITION_JUDGES STREQUAL "records" AND NOT CMAKE_CXX_FLAGS MATCHES "^-g1( |$)")
    set(CMAKE_CXX_FLAGS "-g1 ${CMAKE_CXX_FLAGS}" PARENT_SCOPE)
  endif()
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER
    "${PROJECT_BINARY_DIR}/cmake/OneDefinition;${PROJECT_SOURCE_DIR};${report};${TSL_ONE_DEFINITION_JUDGES}")
  add_dependencies(${target} OneDefinition)
  # A new check links the target again, which runs it.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/cmake/OneDefinition)
endfunction()
