# The recipe's filter, ctest -R '^<Family>\.', runs exactly a family's tests:
# every test of an executable in the family's test folder, the family's identity
# check, and the tests named below that run an executable of another folder; no
# other. The families are the folders of message classes that the configuration
# finds (FAMILIES, folders relative to the source tree, separated by commas), so
# that a new family is checked as soon as its folder exists. The checks that
# every class must pass are one more such group, EveryClass: the tests of the
# executables in the folders EVERY_CLASS names (relative to tests/), among them
# the check that no two classes share a GUID; the recipe's command for a new
# class, ctest -R '^(<Family>|EveryClass)\.', takes them beside the family's.
# Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -DFAMILIES=<folder>,... -DEVERY_CLASS=<folder>,...
#               [-DGUID_CHECK=<test>] -P FamilyFilters.cmake
cmake_minimum_required(VERSION 3.25)

# Tests named for a family that run an executable of another family's folder.
set(elsewhere "ContentIdAppLogicMessages.SecurePcmReader")

string(REPLACE "," ";" folders "${FAMILIES}")
if(NOT folders)
  message(FATAL_ERROR "no family folders given")
endif()

# Every test with its executable, from ctest's own listing. The JSON is read
# with a regular expression, since string(JSON) takes hundreds of times longer
# over a thousand tests. The expression relies on ctest writing a test's keys
# in order, "command" before "name"; ctest gives no command for a test whose
# executable does not exist, so an unbuilt executable's tests count as missing.
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
                RESULT_VARIABLE result OUTPUT_VARIABLE json)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed")
endif()
string(REGEX MATCHALL "\"command\"[ \t\n]*:[ \t\n]*\\[[ \t\n]*\"[^\"]*\"[^]]*\\],[ \t\n]*\"name\"[ \t\n]*:[ \t\n]*\"[^\"]*\""
       entries "${json}")
set(names "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "\\[[ \t\n]*\"([^\"]*)\"" _ "${entry}")
  set(executable "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\"name\"[ \t\n]*:[ \t\n]*\"([^\"]*)\"" _ "${entry}")
  set(name "${CMAKE_MATCH_1}")
  list(APPEND names "${name}")
  set(executable_of_${name} "${executable}")
endforeach()

# One pass over the tests: the family that a test's name gives (before its first
# dot) and the family whose folder holds its executable must agree, but for the
# tests that a family must find besides its own.
set(failures "")
set(families "")
foreach(folder IN LISTS folders)
  get_filename_component(family ${folder} NAME)
  list(APPEND families ${family})
  set(folders_of_${family} ${folder})
  set(wanted_${family} "${family}.IdentityTables.NameEveryClassOfTheFamily")
endforeach()
list(APPEND families EveryClass)
string(REPLACE "," ";" folders_of_EveryClass "${EVERY_CLASS}")
# The GUID check's test: its own, or its executable's where each executable
# runs as one test (GUID_CHECK, as a sanitizer build names it).
if(NOT GUID_CHECK)
  set(GUID_CHECK "EveryClass.Identities.NoTwoClassesShareAGuidUnlessTheDefinitionsSaySo")
endif()
set(wanted_EveryClass "${GUID_CHECK}")
foreach(family IN LISTS families)
  set(found_${family} "")
  set(at_home_${family} 0)
endforeach()
foreach(name IN LISTS elsewhere)
  string(REGEX MATCH "^[^.]+" family "${name}")
  list(APPEND wanted_${family} "${name}")
endforeach()
foreach(name IN LISTS names)
  string(REGEX MATCH "^[^.]+" by_name "${name}")
  set(home "")
  foreach(family IN LISTS families)
    foreach(folder IN LISTS folders_of_${family})
      string(FIND "${executable_of_${name}}" "/tests/${folder}/" at)
      if(at GREATER -1)
        set(home ${family})
      endif()
    endforeach()
  endforeach()
  if(by_name IN_LIST families)
    list(APPEND found_${by_name} "${name}")
    if(NOT home STREQUAL by_name AND NOT name IN_LIST wanted_${by_name})
      list(APPEND failures "^${by_name}\\. finds ${name}, which is not the family's (${executable_of_${name}})")
    endif()
  endif()
  if(home)
    math(EXPR at_home_${home} "${at_home_${home}} + 1")
    if(NOT by_name STREQUAL home AND NOT (by_name IN_LIST families AND name IN_LIST wanted_${by_name}))
      list(APPEND failures "^${home}\\. misses ${name} of the family's folder (${executable_of_${name}})")
    endif()
  endif()
endforeach()
foreach(family IN LISTS families)
  foreach(name IN LISTS wanted_${family})
    if(NOT name IN_LIST found_${family})
      list(APPEND failures "^${family}\\. does not find ${name}")
    endif()
  endforeach()
  if(at_home_${family} EQUAL 0)
    list(APPEND failures "no test runs from the folder of ${family} (tests/${folders_of_${family}})")
  endif()
  list(LENGTH found_${family} found)
  message("^${family}\\.: ${found} tests")
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("every family's filter finds exactly its tests")
