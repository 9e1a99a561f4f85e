# The framework: bases, property bag, script conversion, UTF-8, exceptions.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Marshal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselException.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WideString.cpp
)
