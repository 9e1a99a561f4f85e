/*
 * Lays out a notification with a view ID and a size, both given at construction and read back
 * through plain getters. It has one layout, as there is no result to describe.
 */
#include "TarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries both fields whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlayQueueViewID, 10),
        TSL_FIELD(Size, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), PlayQueueViewID, Size),
    };
    // The name has no ByType suffix, which in this group of messages marks the results.
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicPlayQueueViewChangedNotifyAsync", fields, rows, BagAnyType};
};

// Both numbers are longs, so their order matters: (Type1, 3, 25) means view 3 and size 25.
CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync::
    CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync(
        CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsyncMessageType type, long PlayQueueViewID, long Size)
    : Tarsel::CTarselMessageTypes(type), m_PlayQueueViewID(PlayQueueViewID), m_Size(Size)
{
}

TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync::GetPlayQueueViewID() const,
                 PlayQueueViewID)
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync::GetSize() const, Size)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync,
                   "{B21BA47D-E519-432F-BD83-28A20146E87B}")
