# Jukebox-adapter messages: written by hand on the bag operations.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseGetMelodeckAdapterContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDatabaseOperateMelodeckContentListSession.cpp
)
