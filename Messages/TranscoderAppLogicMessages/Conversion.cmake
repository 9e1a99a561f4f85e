# Transcoder application-logic messages: set-up, batch commands, batch and track notices.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicInitialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicBatchNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageTranscoderAppLogicTrackNotification.cpp
)
