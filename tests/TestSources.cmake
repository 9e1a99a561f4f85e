# Every C++ source under tests/ runs: a source that no target builds would never
# run while every test stays green, so the configuration stops at it, naming it.
#
# A folder whose sources are compiled some other way says so:
#   tsl_test_sources_compiled_by_tests(<file>...)  a test compiles them itself
#   tsl_test_folder_built_elsewhere(<folder>)      another build (a configuration
#       of other options, a project of its own) compiles the folder's sources

function(tsl_test_sources_compiled_by_tests)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY TSL_TEST_SOURCES_COMPILED_BY_TESTS ${abs})
  endforeach()
endfunction()

function(tsl_test_folder_built_elsewhere folder)
  get_filename_component(abs ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY TSL_TEST_FOLDERS_BUILT_ELSEWHERE ${abs})
endfunction()

# The sources that the targets of directory `dir` and of the directories below it
# compile, as absolute paths, appended to the list named `out`.
function(tsl_compiled_sources dir out)
  set(compiled ${${out}})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(src IN LISTS sources)
      if(NOT src MATCHES "\\$<")
        get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${source_dir})
        list(APPEND compiled ${abs})
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tsl_compiled_sources(${subdir} compiled)
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# Stops the configuration at the first .cpp under `root` that no target of the
# project compiles and that no folder declares as compiled otherwise. Called
# once every folder of the project has added its targets.
function(tsl_check_test_sources root)
  set(compiled "")
  tsl_compiled_sources(${CMAKE_SOURCE_DIR} compiled)
  get_property(by_tests GLOBAL PROPERTY TSL_TEST_SOURCES_COMPILED_BY_TESTS)
  get_property(elsewhere GLOBAL PROPERTY TSL_TEST_FOLDERS_BUILT_ELSEWHERE)
  file(GLOB_RECURSE on_disk CONFIGURE_DEPENDS ${root}/*.cpp)
  foreach(src IN LISTS on_disk)
    if(src IN_LIST compiled OR src IN_LIST by_tests)
      continue()
    endif()
    set(covered FALSE)
    foreach(folder IN LISTS elsewhere)
      string(FIND "${src}" "${folder}/" at)
      if(at EQUAL 0)
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${src})
      message(FATAL_ERROR "${shown} is built by no target, so its tests would never run: "
                          "add it to a target in its folder's CMakeLists.txt")
    endif()
  endforeach()
endfunction()
