# CD import: information, options, track information, commands and notifications.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportTrackInfo.cpp
)
