# The sources of the PlayLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlayLogicGetSelectedTracksSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlayLogicNavigateCurrentViewSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlayLogicOperateTandemixSessionSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlayLogicSetActiveViewsAsync.cpp
)
