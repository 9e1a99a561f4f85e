# Application-wide messages: component control, initialization, localization,
# message dialogs, status messages, shutdown.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonComponentControlSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonInitializationAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonLocalizationSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonMessageDialogResponseAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonShowMessageDialogAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonShowStatusMessageAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonShutdownAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCommonShutdownSync.cpp
)
