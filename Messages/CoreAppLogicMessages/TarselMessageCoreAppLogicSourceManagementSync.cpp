/*
 * Defines the source management request and its result, which between them serve sixteen types. A
 * request carries at most two fields, and its rows group the types by what they send; the result's
 * rows group the same types by what they return, so the two groupings differ. To follow one type,
 * look it up in both tables: type 9 sends CollectionID and gets back SourceID, CollectionID and
 * DeviceID. The constructors mirror the request's rows, one for each.
 */
#include "TarselMessageCoreAppLogicSourceManagementSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicSourceManagementSync)
{
    // SourceID has key 10 here and key 16 in the result, and CollectionID goes from 11 to 15, so
    // keys cannot be carried over from one layout to the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SourceID, 10),
        TSL_FIELD(CollectionID, 11),
        TSL_FIELD(Name, 12),
        TSL_FIELD(DeviceID, 13),
    };
    // Each type from 1 to 16 appears in exactly one row. TSL_TYPES(2, 5) covers 2, 3, 4 and 5, so
    // with 7, 8, 11 and 16 the second row holds the eight types that send only a SourceID.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 6, 12, 13, 15)),
        TSL_ROW((TSL_TYPES(2, 5), 7, 8, 11, 16), SourceID),
        TSL_ROW((9), CollectionID),
        TSL_ROW((10), DeviceID),
        TSL_ROW((14), SourceID, Name),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSourceManagementSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicSourceManagementSyncResult)
{
    // SourceIDVec holds a list of identifiers and SourceID a single one; no type returns both.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SourceIDVec, 10),
        TSL_FIELD(Kind, 11),
        TSL_FIELD(DisplayName, 12),
        TSL_FIELD(NumChildren, 13),
        TSL_FIELD(PlaylistID, 14),
        TSL_FIELD(CollectionID, 15),
        TSL_FIELD(SourceID, 16),
        TSL_FIELD(DeviceID, 17),
        TSL_FIELD(DriveID, 18),
        TSL_FIELD(State, 19),
    };
    // The same sixteen types, grouped by answer. Types 1 and 2 both return a list although type 1
    // sends nothing and type 2 sends a SourceID. Types 4 and 14 return no field from this table,
    // and type 3 alone returns the four descriptive fields.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), SourceIDVec),
        TSL_ROW((3), Kind, DisplayName, NumChildren, State),
        TSL_ROW((4, 14)),
        TSL_ROW((TSL_TYPES(5, 7)), PlaylistID),
        TSL_ROW((8, 13), CollectionID, DeviceID),
        TSL_ROW((9, 10), SourceID, CollectionID, DeviceID),
        TSL_ROW((11, 12), DriveID),
        TSL_ROW((15, 16), CollectionID),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSourceManagementSyncResultByType", fields, rows};
};

// For types 1, 6, 12, 13 and 15, which send no fields; the numeric members keep 0 and the strings
// stay empty.
CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// This and the next constructor both take a long, so only the enum type keeps a source identifier
// from landing in m_CollectionID.
CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType type, long SourceID)
    : Tarsel::CTarselMessageTypes(type), m_SourceID(SourceID)
{
}

CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMisc2MessageType type, long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID)
{
}

// The device identifier is text, so it is moved into place, while the numeric identifiers are
// simply copied.
CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMisc3MessageType type, std::wstring DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID))
{
}

// Type 14 is the only one that sends two fields, and the only one that uses Name.
CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMisc4MessageType type, long SourceID, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_SourceID(SourceID), m_Name(std::move(Name))
{
}

// Each field is tied to some of the types, so no plain getters appear here. SourceID, for
// instance, belongs to types 2 to 5, 7, 8, 11, 14 and 16. In the setters further down, the macro
// is given one name for both field and argument, so the parameter is spelled like the field; the
// push method takes a differently named parameter and passes it separately.
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSync::GetSourceID() const, SourceID)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSync::GetCollectionID() const, CollectionID)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicSourceManagementSync::GetName() const, Name)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicSourceManagementSync::GetDeviceID() const, DeviceID)

TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicSourceManagementSync, "{3A5EA313-A9D5-4F09-92E9-377138210EDE}")

TSL_GETTER(std::vector<long> CTarselMessageCoreAppLogicSourceManagementSyncResult::GetSourceIDVec(), SourceIDVec)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetSourceIDVec(std::vector<long> SourceIDVec),
           SourceIDVec)
TSL_PUSHER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::PushSourceIDVec(const long& SourceID),
           SourceIDVec, SourceID)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetKind(), Kind)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetKind(long Kind), Kind)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicSourceManagementSyncResult::GetDisplayName(), DisplayName)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetDisplayName(std::wstring DisplayName),
           DisplayName)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetNumChildren(), NumChildren)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetNumChildren(long NumChildren), NumChildren)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetPlaylistID(), PlaylistID)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetPlaylistID(long PlaylistID), PlaylistID)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetCollectionID(), CollectionID)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetCollectionID(long CollectionID), CollectionID)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetSourceID(), SourceID)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetSourceID(long SourceID), SourceID)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicSourceManagementSyncResult::GetDeviceID(), DeviceID)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetDeviceID(std::wstring DeviceID), DeviceID)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicSourceManagementSyncResult::GetDriveID(), DriveID)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetDriveID(std::wstring DriveID), DriveID)
TSL_GETTER(long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetState(), State)
TSL_SETTER(void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetState(long State), State)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSourceManagementSyncResult, "{46027DE9-C71C-4EC0-B768-A628D21DFA02}")
