# Online-service foundation messages: display and metafile notices, requests,
# transactions and responses.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVDisplayInfoNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVHandleMetafileNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVRequestsSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVTransactionNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVTransactionSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundKIVResponseAsync.cpp
)
