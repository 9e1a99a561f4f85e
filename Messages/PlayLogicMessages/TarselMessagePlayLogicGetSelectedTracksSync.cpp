/*
 * Defines a request that carries nothing but its type and a result that carries the answer. The
 * caller builds the request with Type1, and the answering side fills the result through its
 * setters, or element by element through the pushers. Each of the two classes has its own layout,
 * message name and GUID.
 */
#include "TarselMessagePlayLogicGetSelectedTracksSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlayLogicGetSelectedTracksSync)
{
    // The row names a type without any field, so no field table is needed and the descriptor below
    // takes the rows alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"PlayLogicGetSelectedTracksSync", rows};
};

// The bag carries all four fields whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessagePlayLogicGetSelectedTracksSyncResult)
{
    // Each name matches a result member with the m_ prefix, and the same name is used in the row
    // below and in the accessor macros, so a renamed field has to change in all of these places.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ObjectIDs, 11),
        TSL_FIELD(DriveID, 12),
        TSL_FIELD(TrackNumbers, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, ObjectIDs, DriveID, TrackNumbers),
    };
    // BagAnyType goes together with the TSL_PLAIN accessors used for this result. The descriptor
    // stands last because its initializer refers to both tables, which must already be declared.
    static constexpr MessageDescriptor descriptor{
        "PlayLogicGetSelectedTracksSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessagePlayLogicGetSelectedTracksSync::CTarselMessagePlayLogicGetSelectedTracksSync(
    CTarselMessagePlayLogicGetSelectedTracksSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The request uses TSL_DEFINE_REQUEST, as it has a result type paired with it, while the result at
// the end uses TSL_DEFINE_MESSAGE.
TSL_DEFINE_REQUEST(CTarselMessagePlayLogicGetSelectedTracksSync, "{2CC55F82-8526-4E84-B717-BAB2894B8604}")

TSL_PLAIN_GETTER(long CTarselMessagePlayLogicGetSelectedTracksSyncResult::GetViewID() const, ViewID)
TSL_PLAIN_SETTER(void CTarselMessagePlayLogicGetSelectedTracksSyncResult::SetViewID(long ViewID), ViewID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessagePlayLogicGetSelectedTracksSyncResult::GetObjectIDs() const,
                 ObjectIDs)
TSL_PLAIN_SETTER(
    void CTarselMessagePlayLogicGetSelectedTracksSyncResult::SetObjectIDs(const std::vector<long>& ObjectIDs),
    ObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessagePlayLogicGetSelectedTracksSyncResult::PushObjectIDs(const long& ObjectID),
                 ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(long CTarselMessagePlayLogicGetSelectedTracksSyncResult::GetDriveID() const, DriveID)
TSL_PLAIN_SETTER(void CTarselMessagePlayLogicGetSelectedTracksSyncResult::SetDriveID(long DriveID), DriveID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessagePlayLogicGetSelectedTracksSyncResult::GetTrackNumbers() const,
                 TrackNumbers)
TSL_PLAIN_SETTER(
    void CTarselMessagePlayLogicGetSelectedTracksSyncResult::SetTrackNumbers(const std::vector<long>& TrackNumbers),
    TrackNumbers)
TSL_PLAIN_PUSHER(void CTarselMessagePlayLogicGetSelectedTracksSyncResult::PushTrackNumbers(const long& TrackNumber),
                 TrackNumbers, TrackNumber)

TSL_DEFINE_MESSAGE(CTarselMessagePlayLogicGetSelectedTracksSyncResult, "{E598C0F6-14A3-4E2B-A9D7-E5B6030CBF55}")
