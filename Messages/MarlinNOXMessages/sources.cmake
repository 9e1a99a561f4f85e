# The sources of the MarlinNOXMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageMarlinNOXExtensionCommandAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageMarlinNOXExtensionCommandSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageMarlinNOXExtensionGetValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageMarlinNOXExtensionInitializer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageMarlinNotificationEvents.cpp
)
