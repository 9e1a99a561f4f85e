# The sources of the FoundationNoxTranscoderMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundNoxTranscoderBatchNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundNoxTranscoderCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundNoxTranscoderInitialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundNoxTranscoderTrackNotification.cpp
)
