# CD export: options, commands, track tree, information and notifications.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageCDExportInfo.cpp
)
