# The sources of the FoundationKIVMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVDisplayInfoNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVHandleMetafileNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVRequestsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVResponseAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVTransactionNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVTransactionSync.cpp
)
