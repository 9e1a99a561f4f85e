# The sources of the EmdAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdContentLicense.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdContentLicenseStatusNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryGroupManagementAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryGroupManagementSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryGroupProperties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryGroupStatusNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryItemProperties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryItemStatusNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdDeliveryQueuePersistance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdGlobalDeliveryManagementAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdGlobalDeliveryManagementSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdGlobalDeliveryProperties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdGlobalDeliveryStatusNotification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageEmdQueryDeliveryMetadata.cpp
)
