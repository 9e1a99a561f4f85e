/*
 * Defines a notification with two shapes, one with three IDs and one with none. The enum type of
 * the enumerator selects the constructor, and the layout row for the same type lists the matching
 * fields, so constructor and row have to change together.
 */
#include "TarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
        TSL_FIELD(ViewID, 11),
        TSL_FIELD(PlaylistEntryID, 12),
    };
    // The descriptor is given no BagAnyType, so these rows decide what a type carries; type 2
    // keeps an empty row to remain a listed type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, ViewID, PlaylistEntryID),
        TSL_ROW((2)),
    };
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync", fields, rows};
};

// All three IDs are plain longs, so a wrong order compiles without complaint: object, then view,
// then playlist entry.
CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync::
    CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync(
        CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsyncMessageType type, long ObjectID,
        long ViewID, long PlaylistEntryID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_ViewID(ViewID), m_PlaylistEntryID(PlaylistEntryID)
{
}

// Sets none of the IDs, which keep the 0 from their declarations.
CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync::
    CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync(
        CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_GETTER(long CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync::GetObjectID() const, ObjectID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync::GetViewID() const, ViewID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync::GetPlaylistEntryID() const,
           PlaylistEntryID)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync,
                   "{76420AFE-8459-428E-A583-FB6685E92CBF}")
