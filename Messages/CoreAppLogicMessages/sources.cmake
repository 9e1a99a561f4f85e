# Application-wide messages: preferences, search, sources, settings, state changes.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicKivSearchSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicPreferencesNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicPreferencesSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicSearchNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicSearchSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicServiceSourceSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicSettingsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicSourceManagementSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicSourceNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicStateChangeAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCoreAppLogicStatusMessagesSync.cpp
)
