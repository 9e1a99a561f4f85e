# The sources of the FoundationDrivesMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDrivesInvokeAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDrivesNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundDrivesQueryInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundVolumesNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundVolumesQueryInfo.cpp
)
