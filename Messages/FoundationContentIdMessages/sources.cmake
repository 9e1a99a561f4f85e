# The sources of the FoundationContentIdMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdActivityNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdSecurePcmReaderSync.cpp
)
