# The sources of the FoundationDatabaseMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseChangeNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseChangeObjectGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseChangeObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseFindObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseGetAdapterContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseGetContentItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseGetMelodeckAdapterContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseGetObjectsForCollection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseImportNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseImportObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseImportQueueEmptyNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseInitialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseListPlaylistsAndCollections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseManageBurnCounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseManageCollections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseManageLinkages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseManagePlaylists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseOperateContentListSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseOperateMelodeckContentListSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabasePlaylistChangeNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseSyncRatings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseUpdateObjects.cpp
)
