# Library application logic: imports, playlists, collections, linkages, burn
# counts, view navigation, content-list sessions, ratings, metadata updates,
# interface interaction, filters and sorts.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicImportContentItemsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicImportFileSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicImportMelodeckDatabaseAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicManagePlaylistsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicPlaylistChangeNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicManageCollectionsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicManageLinkagesSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicManageBurnCountsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicNavigateViewSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicPopulateViewAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicViewReadyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicOperateContentListSessionSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicSyncRatingsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicRefreshObjectLicensesAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicUpdateObjectListMetadataAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicUIInteractionAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicSetViewFilterSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicSetViewSortOrderSync.cpp
)
