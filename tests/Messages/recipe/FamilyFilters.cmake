# The recipe's filter, ctest -R '^<Family>\.', runs exactly a family's tests:
# every test of an executable in the family's test folder, the family's identity
# check, and the tests that the table below names; no other. Each family of the
# table also finds the tests that the table names for it, written by hand.
# Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P FamilyFilters.cmake
cmake_minimum_required(VERSION 3.25)

# Family, then tests that its filter must find (besides its identity check).
set(table
  "CDExportAppLogicMessages" "CDExportAppLogicMessages.CDExportInfo.Identity"
  "CDImportAppLogicMessages" "CDImportAppLogicMessages.CDImportInfo.Identity"
  "CommonMessages" "CommonMessages.LifecycleMessages.ComponentControl"
  "ContentIdAppLogicMessages" "ContentIdAppLogicMessages.ContentIdAppLogicMessages.BagOutcomes|ContentIdAppLogicMessages.SecurePcmReader"
  "ConversionMessages" "ConversionMessages.ConversionCDDrive.Commands"
  "CoreAppLogicMessages" "CoreAppLogicMessages.PreferencesSettingsMessages.Identity"
  "DeviceMessages" "DeviceMessages.DeviceBagResults.AFailedAppendIsReturnedAndEndsTheBag"
  "EmdAppLogicMessages" "EmdAppLogicMessages.EmdGlobalPropertiesStatus.Identity"
  "FoundationContentIdMessages" "FoundationContentIdMessages.ContentIdActivity.ActivityNotify|FoundationContentIdMessages.SecurePcmReader.AppLogicRequest"
  "FoundationDatabaseMessages" "FoundationDatabaseMessages.FoundDatabaseAdapterContent.Identity|FoundationDatabaseMessages.MelodeckAdapterMessages.IdentityAndVersion"
  "FoundationDrivesMessages" "FoundationDrivesMessages.FoundDrivesQueryInfo.Identity"
  "FoundationKIVMessages" "FoundationKIVMessages.FoundKIVNotices.DisplayNotice"
  "FoundationNoxTranscoderMessages" "FoundationNoxTranscoderMessages.FoundNoxTranscoderInitialization.Identity"
  "FoundationPlaybackMessages" "FoundationPlaybackMessages.FoundPlaybackAudioVideoSettings.AudioRequest"
  "KIVAppLogicMessages" "KIVAppLogicMessages.KIVApplicationInfo.Identity"
  "LibraryAppLogicMessages" "LibraryAppLogicMessages.LibraryChangeNotification.Identity"
  "MarlinNOXMessages" "MarlinNOXMessages.MarlinCommandsValue.Answer"
  "PlayLogicMessages" "PlayLogicMessages.PlayLogic.ActiveViews"
  "PlaybackAppLogicMessages" "PlaybackAppLogicMessages.PlaybackAppLogicPlayQueueOperations.BeforeEntryTravelsOnlyByCopy"
  "TranscoderAppLogicMessages" "TranscoderAppLogicMessages.TranscoderAppLogicInitialization.Identity"
  "TarselMessages" "TarselMessages.UpdateFileAdditionMessages.CopyOnlyFlagsTravelWithCopiesAlone")

# Every test with its executable, from ctest's own listing.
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
list(LENGTH names count)
if(count LESS 1000)
  message(FATAL_ERROR "ctest lists ${count} tests with their executables: too few to be all")
endif()

# One pass over the tests: the family that a test's name gives (before its first
# dot) and the family whose folder holds its executable must agree, but for the
# tests that the table names.
set(failures "")
set(families "")
while(table)
  list(POP_FRONT table family wanted)
  list(APPEND families ${family})
  string(REPLACE "|" ";" wanted_${family} "${wanted}")
  list(APPEND wanted_${family} "${family}.IdentityTables.NameEveryClassOfTheFamily")
  set(found_${family} "")
  set(at_home_${family} 0)
endwhile()
foreach(name IN LISTS names)
  string(REGEX MATCH "^[^.]+" by_name "${name}")
  set(home "")
  if("${executable_of_${name}}" MATCHES "/tests/(Messages|AutoUpdate)/([^/]+)/")
    set(home "${CMAKE_MATCH_2}")
  endif()
  if(by_name IN_LIST families)
    list(APPEND found_${by_name} "${name}")
    if(NOT home STREQUAL by_name AND NOT name IN_LIST wanted_${by_name})
      list(APPEND failures "^${by_name}\\. finds ${name}, which is not the family's (${executable_of_${name}})")
    endif()
  endif()
  if(home IN_LIST families)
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
    list(APPEND failures "no test runs from the folder of ${family}")
  endif()
  list(LENGTH found_${family} found)
  message("^${family}\\.: ${found} tests")
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("every family's filter finds exactly its tests")
