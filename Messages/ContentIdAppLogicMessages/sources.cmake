# The sources of the ContentIdAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdAppLogicOperateSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdAppLogicSecurePcmReaderSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageContentIdAppLogicTaskNotifyAsync.cpp
)
