# The sources of the PlaybackAppLogicMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicGetPlayQueueSizeSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicOperatePlayQueueSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicRenderingEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicTrackInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicTransportNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicTransportProgressNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicTransportQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicVideo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessagePlaybackAppLogicVideoNotify.cpp
)
