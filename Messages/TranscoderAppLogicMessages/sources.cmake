# The sources of the TranscoderAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicBatchNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicInitialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicTrackNotification.cpp
)
