/*
 * Lays out a request that has a type but no fields, and a result that brings back one number. The
 * request's descriptor is therefore built from a name and rows alone, while the result's also
 * takes a field table and BagAnyType.
 */
#include "TarselMessagePlaybackAppLogicGetPlayQueueSizeSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync)
{
    // A row with no fields still lists type 1. There is no field table, since C++ has no
    // zero-length arrays.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicGetPlayQueueSizeSync", rows};
};

// The bag carries the size whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Size, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Size),
    };
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicGetPlayQueueSizeSyncResultByType", fields, rows, BagAnyType};
};

// The type goes straight to the base class; this class has no data members of its own.
CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync::CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync(
    CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync, "{416F777D-6886-4C3F-9D1B-A5E285A22DF2}")

TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult::GetSize() const, Size)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult::SetSize(long Size), Size)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult, "{31971933-9D62-4FBD-B825-768BF5C04961}")
