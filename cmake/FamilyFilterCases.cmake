# FamilyFilters.cmake on small build trees of its own, one per case: a test list
# (CTestTestfile.cmake) whose executables are empty scripts in the folders that
# the tests name, and family folders given as the configuration finds them.
# Run as: cmake -DCHECK=<FamilyFilters.cmake> -DWORK_DIR=<dir> -P FamilyFilterCases.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

# Two families, each with a test of its own executable and its identity check
# (run by a script), the checks of every class from two folders, and a test of
# no family.
set(every_class "Messages/classlist,Messages/sweep")
set(guid_check "EveryClass.Identities.NoTwoClassesShareAGuidUnlessTheDefinitionsSaySo tests/Messages/classlist/ClassListTests")
set(good
  "A.Suite.Test tests/Messages/A/ATests"
  "A.IdentityTables.NameEveryClassOfTheFamily tests/Messages/classlist/IdentityRows"
  "C.Suite.Test tests/AutoUpdate/C/CTests"
  "C.IdentityTables.NameEveryClassOfTheFamily tests/Messages/classlist/IdentityRows"
  "EveryClass.Sweep.Test tests/Messages/sweep/SweepTests"
  "Platform.Suite.Test tests/Platform/PlatformTests")
set(new_family_identity "New.IdentityTables.NameEveryClassOfTheFamily tests/Messages/classlist/IdentityRows")

set(failures "")
# Runs the check on the tests given (each "<name> <executable>") with the family
# folders given; its output must match `expect`, and it passes only if `passes`.
function(check what families passes expect)
  string(MAKE_C_IDENTIFIER "${what}" dir)
  set(dir ${WORK_DIR}/${dir})
  set(list "")
  foreach(test IN LISTS ARGN)
    separate_arguments(test UNIX_COMMAND "${test}")
    list(GET test 0 name)
    list(GET test 1 executable)
    file(WRITE ${dir}/${executable} "#!/bin/sh\n")
    file(CHMOD ${dir}/${executable} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    string(APPEND list "add_test(${name} \"${dir}/${executable}\")\n")
  endforeach()
  file(WRITE ${dir}/CTestTestfile.cmake "${list}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${dir} -DFAMILIES=${families}
                          -DEVERY_CLASS=${every_class} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " said "${output}")
  set(passed FALSE)
  if(result EQUAL 0)
    set(passed TRUE)
  endif()
  if(NOT passed STREQUAL passes OR NOT said MATCHES "${expect}")
    list(APPEND failures "${what}: the check ends with ${result} and does not say \"${expect}\":\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check("every family finds its own" "Messages/A,AutoUpdate/C" TRUE "every family's filter finds exactly its tests"
      ${good} ${guid_check})
check("a check of every class not named for them" "Messages/A,AutoUpdate/C" FALSE
      "\\^EveryClass\\\\\\. misses Sweep\\.Other\\.Test of the family's folder"
      ${good} ${guid_check} "Sweep.Other.Test tests/Messages/sweep/SweepTests")
check("the checks of every class without the GUID check" "Messages/A,AutoUpdate/C" FALSE
      "\\^EveryClass\\\\\\. does not find EveryClass\\.Identities\\.NoTwoClassesShareAGuid" ${good})
check("a new family whose tests lack its name" "Messages/A,AutoUpdate/C,Messages/New" FALSE
      "\\^New\\\\\\. misses NewTests\\.Suite\\.Test of the family's folder"
      ${good} ${guid_check} "NewTests.Suite.Test tests/Messages/New/NewTests" ${new_family_identity})
check("a family with no test of its folder" "Messages/A,AutoUpdate/C,Messages/New" FALSE
      "no test runs from the folder of New \\(tests/Messages/New\\)" ${good} ${guid_check} ${new_family_identity})
check("a family without its identity check" "Messages/A,AutoUpdate/C,Messages/New" FALSE
      "\\^New\\\\\\. does not find New\\.IdentityTables\\.NameEveryClassOfTheFamily"
      ${good} ${guid_check} "New.Suite.Test tests/Messages/New/NewTests")
check("a test with a family's name from another family's folder" "Messages/A,AutoUpdate/C" FALSE
      "\\^A\\\\\\. finds A\\.Other\\.Test, which is not the family's" ${good} ${guid_check}
      "A.Other.Test tests/AutoUpdate/C/CTests")
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("the family check fails for each family that its filter does not fit")
