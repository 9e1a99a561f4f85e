# The sources of the CDExportAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportBurnOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportCDBurnNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportCDFormatNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportConversionNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportDriveNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportDriveOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportTrackTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportVolumeNotification.cpp
)
