# The sources of the KIVAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKIVAppLogicListviewMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKIVBrowserCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKIVBrowserHookCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKIVClientServiceSyncMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKIVExtendedMetadata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKIVUserInformation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKivAppLogicServiceContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageKivAppLogicServiceContentCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageQueryApplicationInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageQueryConnectedDeviceInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageQueryKeystowInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageQuerySystemInfo.cpp
)
