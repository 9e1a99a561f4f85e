// The playing item has changed: type 1 names the object, its view and its
// playlist entry; type 2 carries nothing but the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync
    : public Tarsel::CTarselMessageAsync,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsyncMessageType : long { Type1 = 1 };
    // A separate enum makes it impossible to build type 2 with IDs, or type 1 without them, short
    // of a cast.
    enum CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync)
    CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync(
        CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsyncMessageType type, long ObjectID,
        long ViewID, long PlaylistEntryID);
    // Marked explicit so that a lone enumerator is not silently converted into a message where one
    // is expected.
    explicit CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync(
        CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsyncMisc1MessageType type);

    long GetObjectID() const;
    long GetViewID() const;
    long GetPlaylistEntryID() const;

private:
    // The initial 0 matters for type 2, whose constructor leaves all three members alone and would
    // otherwise leave them indeterminate.
    long m_ObjectID = 0;
    long m_ViewID = 0;
    long m_PlaylistEntryID = 0;
};
