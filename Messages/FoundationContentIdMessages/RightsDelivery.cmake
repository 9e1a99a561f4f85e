target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdSecurePcmReaderSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdActivityNotify.cpp)
