# Every test source under tests/ runs: a source that no target builds, or that
# only targets that no test runs build, would never run while every test stays
# green. So the configuration stops, naming every such source at once.
#
# A test source is a C or C++ file (.c .cc .cpp .cxx .c++). It runs when a
# target that runs compiles it. A target runs when a test names it in its
# command (as the target or as $<TARGET_FILE:...>) or gtest_discover_tests
# lists its tests; and so does every target that a running target links, or
# whose file its compile definitions name (a program that a test starts).
#
# A folder whose sources run some other way says so:
#   tsl_test_sources_compiled_by_tests(<file>...)  a test compiles them itself
#   tsl_test_sources_not_built_here(<file>...)     not built in this configuration:
#       a configuration of other options builds and runs them (scripts/test.sh
#       configures three), and its own check covers them there
#   tsl_test_targets_run_by(<script> <target>...)  the script, not ctest, runs them
#
# tsl_check_test_sources(<root>) makes the check once every folder of the
# project has added its targets.

# Once only: a second add_test wrapper would call itself.
include_guard(GLOBAL)

# Appends the sources, as absolute paths, to the global property.
function(tsl_note_test_sources property)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY ${property} ${abs})
  endforeach()
endfunction()

function(tsl_test_sources_compiled_by_tests)
  tsl_note_test_sources(TSL_TEST_SOURCES_COMPILED_BY_TESTS ${ARGN})
endfunction()

function(tsl_test_sources_not_built_here)
  tsl_note_test_sources(TSL_TEST_SOURCES_NOT_BUILT_HERE ${ARGN})
endfunction()

function(tsl_test_targets_run_by script)
  get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT EXISTS ${script})
    message(FATAL_ERROR "tsl_test_targets_run_by: ${script} does not exist")
  endif()
  set_property(GLOBAL APPEND PROPERTY TSL_TEST_RUN_WORDS ${ARGN})
endfunction()

# CMake keeps a test's command where no script can read it back, so add_test is
# wrapped to note the words of each command. Each argument is passed on whole,
# as a bracket argument: an empty one or one holding a semicolon stays as it is.
function(add_test)
  set(call "_add_test(")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE ${last})
    string(APPEND call " [==[${ARGV${i}}]==]")
    set_property(GLOBAL APPEND PROPERTY TSL_TEST_RUN_WORDS "${ARGV${i}}")
  endforeach()
  string(APPEND call ")")
  cmake_language(EVAL CODE "${call}")
endfunction()

# The targets named in `text`, as a target or as $<TARGET_FILE:...>, appended to
# the list named `out`.
function(tsl_targets_named text out)
  set(named ${${out}})
  string(REGEX MATCHALL "[A-Za-z0-9_.+:-]+" words "${text}")
  foreach(word IN LISTS words)
    string(REGEX REPLACE "^TARGET_FILE:" "" word "${word}")
    if(TARGET "${word}")
      get_target_property(aliased "${word}" ALIASED_TARGET)
      if(aliased)
        set(word ${aliased})
      endif()
      list(APPEND named ${word})
    endif()
  endforeach()
  set(${out} ${named} PARENT_SCOPE)
endfunction()

# The targets of directory `dir` and of the directories below it, appended to
# the list named `out`.
function(tsl_targets_below dir out)
  set(targets ${${out}})
  get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  list(APPEND targets ${here})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tsl_targets_below(${subdir} targets)
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets that run: those that tests name or discover, and all that they
# link or start, appended to the list named `out`.
function(tsl_running_targets out)
  set(all "")
  tsl_targets_below(${CMAKE_SOURCE_DIR} all)
  get_property(words GLOBAL PROPERTY TSL_TEST_RUN_WORDS)
  set(pending "")
  tsl_targets_named("${words}" pending)
  foreach(target IN LISTS all)
    # gtest_discover_tests marks the targets whose tests it lists with this
    # property of its own; were it renamed, each of them would be named here.
    get_target_property(discovered ${target} CTEST_DISCOVERED_TEST_COUNTER)
    if(discovered)
      list(APPEND pending ${target})
    endif()
  endforeach()
  set(running "")
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST running)
      continue()
    endif()
    list(APPEND running ${target})
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(value ${target} ${property})
      if(value)
        tsl_targets_named("${value}" pending)
      endif()
    endforeach()
  endwhile()
  set(${out} ${${out}} ${running} PARENT_SCOPE)
endfunction()

function(tsl_check_test_sources root)
  set(running "")
  tsl_running_targets(running)
  set(all "")
  tsl_targets_below(${CMAKE_SOURCE_DIR} all)
  # compiled_by_<source>: the targets that compile it; run_<source>: one of them runs.
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(src IN LISTS sources)
      if(src MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND "compiled_by_${abs}" ${target})
      if(target IN_LIST running)
        set("run_${abs}" TRUE)
      endif()
    endforeach()
  endforeach()
  get_property(by_tests GLOBAL PROPERTY TSL_TEST_SOURCES_COMPILED_BY_TESTS)
  get_property(not_here GLOBAL PROPERTY TSL_TEST_SOURCES_NOT_BUILT_HERE)

  set(globs "")
  foreach(suffix c cc cpp cxx c++)
    list(APPEND globs ${root}/*.${suffix})
  endforeach()
  file(GLOB_RECURSE on_disk CONFIGURE_DEPENDS ${globs})
  list(SORT on_disk)
  set(stray "")
  foreach(src IN LISTS on_disk)
    if("${run_${src}}" OR src IN_LIST by_tests OR src IN_LIST not_here)
      continue()
    endif()
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${src})
    if(DEFINED "compiled_by_${src}")
      list(JOIN "compiled_by_${src}" ", " targets)
      string(CONCAT line "${shown} is built only by ${targets}, which no test runs: "
                         "run it with add_test or gtest_discover_tests")
    else()
      string(CONCAT line "${shown} is built by no target, so its tests would never run: "
                         "add it to a target in its folder's CMakeLists.txt")
    endif()
    list(APPEND stray "${line}")
  endforeach()
  if(stray)
    list(JOIN stray "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()
