# The framework: bases, property bag, bag code, script conversion, accessors, UTF-8,
# exceptions. A library of objects of its own, which the shared library links
# (Messages/TarselMessageClassesDLL/CMakeLists.txt).
target_sources(TSLMessageFramework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Accessors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BagCode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselException.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WideString.cpp
)
