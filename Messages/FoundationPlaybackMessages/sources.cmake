# The sources of the FoundationPlaybackMessages family.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackAudioSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackMediaID.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackNetworkNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackNetworkSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryAudioInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryMediaInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryMetadata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryPermissionsInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQuerySubtitleInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryVideoInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackRenderingAsync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackRenderingNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackRenderingSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackTransportNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackTransportProgressNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackVideoSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackWebNavigationNotify.cpp
)
