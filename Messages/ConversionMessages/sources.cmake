# The sources of the ConversionMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionCDDrive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionCDDriveNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionInitialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackQueryAudioInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackQueryMediaInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackQueryMetadata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackQueryStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackQueryVideoInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageConversionTrackSetMetadata.cpp
)
