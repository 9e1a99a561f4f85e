# Device messages: device information, content management, registration, content
# and metadata queries, playlists and bookmarks, system and application-level
# device notices, and the device foundation's control messages.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceInformation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceInformationNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceContentManagement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceContentManagementNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceMarlinRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceQueryContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceQYMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceMedia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceQueryMetadata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceQueryMetadataAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceQueryMetadataNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDevicePlaylistAndBookmarkManagement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDevicePlaylistAndBookmarkManagementNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceKeystowRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceKeystowRegistrationNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceMarlinRegistrationNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceSystemInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageDeviceSystemNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicDeviceInformationSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicDeviceInformation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicDeviceInformationNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicDeviceNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicQueryCommandStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePDAppLogicTransferNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDeviceCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDeviceInitialize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDeviceShutdownSync.cpp
)
