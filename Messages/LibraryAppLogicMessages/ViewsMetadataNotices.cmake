# Library views, object metadata and change notices.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicCreateViewSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicDeleteViewSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetViewSizeSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetFlatViewObjectIDsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetFlatViewMetadataSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync.cpp
)
