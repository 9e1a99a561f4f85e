# Playback foundation: media identification and the media, audio, video and
# subtitle stream queries.
target_sources(TSLMessageClasses PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackMediaID.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryAudioInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryMediaInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQuerySubtitleInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarselMessageFoundPlaybackQueryVideoInfo.cpp
)
