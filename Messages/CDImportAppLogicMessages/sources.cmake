# The sources of the CDImportAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportDriveNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportMediaNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportTrackInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportTrackNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDImportVolumeNotification.cpp
)
