# Update and file-addition messages.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFileAdditionMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageUpdateMessages.cpp
)
