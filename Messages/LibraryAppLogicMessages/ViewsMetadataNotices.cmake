# Library views, object metadata and change notices.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicCreateViewSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicDeleteViewSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageLibraryAppLogicGetViewSizeSync.cpp
)
