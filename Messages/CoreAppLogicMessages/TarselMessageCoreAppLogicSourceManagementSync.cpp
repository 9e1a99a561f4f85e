#include "TarselMessageCoreAppLogicSourceManagementSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicSourceManagementSyncResult>;

CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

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

CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMisc3MessageType type, std::wstring DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID))
{
}

CTarselMessageCoreAppLogicSourceManagementSync::CTarselMessageCoreAppLogicSourceManagementSync(
    CTarselMessageCoreAppLogicSourceManagementSyncMisc4MessageType type, long SourceID, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_SourceID(SourceID), m_Name(std::move(Name))
{
}

long CTarselMessageCoreAppLogicSourceManagementSync::GetSourceID() const
{
    TSL_REQUIRE_GET(SourceID);
    return m_SourceID;
}

long CTarselMessageCoreAppLogicSourceManagementSync::GetCollectionID() const
{
    TSL_REQUIRE_GET(CollectionID);
    return m_CollectionID;
}

std::wstring CTarselMessageCoreAppLogicSourceManagementSync::GetName() const
{
    TSL_REQUIRE_GET(Name);
    return m_Name;
}

std::wstring CTarselMessageCoreAppLogicSourceManagementSync::GetDeviceID() const
{
    TSL_REQUIRE_GET(DeviceID);
    return m_DeviceID;
}

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicSourceManagementSync::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(SourceID, 10),
        TSL_FIELD(CollectionID, 11),
        TSL_FIELD(Name, 12),
        TSL_FIELD(DeviceID, 13),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 6, 12, 13, 15)),
        TSL_ROW((TSL_TYPES(2, 5), 7, 8, 11, 16), SourceID),
        TSL_ROW((9), CollectionID),
        TSL_ROW((10), DeviceID),
        TSL_ROW((14), SourceID, Name),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicSourceManagementSync", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSourceManagementSync, "{3A5EA313-A9D5-4F09-92E9-377138210EDE}")

std::vector<long> CTarselMessageCoreAppLogicSourceManagementSyncResult::GetSourceIDVec()
{
    TSL_REQUIRE_GET(SourceIDVec);
    return m_SourceIDVec;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetSourceIDVec(std::vector<long> SourceIDVec)
{
    TSL_REQUIRE_SET(SourceIDVec);
    m_SourceIDVec = std::move(SourceIDVec);
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::PushSourceIDVec(const long& SourceID)
{
    TSL_REQUIRE_SET(SourceIDVec);
    m_SourceIDVec.push_back(SourceID);
}

long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetKind()
{
    TSL_REQUIRE_GET(Kind);
    return m_Kind;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetKind(long Kind)
{
    TSL_REQUIRE_SET(Kind);
    m_Kind = Kind;
}

std::wstring CTarselMessageCoreAppLogicSourceManagementSyncResult::GetDisplayName()
{
    TSL_REQUIRE_GET(DisplayName);
    return m_DisplayName;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetDisplayName(std::wstring DisplayName)
{
    TSL_REQUIRE_SET(DisplayName);
    m_DisplayName = std::move(DisplayName);
}

long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetNumChildren()
{
    TSL_REQUIRE_GET(NumChildren);
    return m_NumChildren;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetNumChildren(long NumChildren)
{
    TSL_REQUIRE_SET(NumChildren);
    m_NumChildren = NumChildren;
}

long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetPlaylistID()
{
    TSL_REQUIRE_GET(PlaylistID);
    return m_PlaylistID;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetPlaylistID(long PlaylistID)
{
    TSL_REQUIRE_SET(PlaylistID);
    m_PlaylistID = PlaylistID;
}

long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetCollectionID()
{
    TSL_REQUIRE_GET(CollectionID);
    return m_CollectionID;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetCollectionID(long CollectionID)
{
    TSL_REQUIRE_SET(CollectionID);
    m_CollectionID = CollectionID;
}

long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetSourceID()
{
    TSL_REQUIRE_GET(SourceID);
    return m_SourceID;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetSourceID(long SourceID)
{
    TSL_REQUIRE_SET(SourceID);
    m_SourceID = SourceID;
}

std::wstring CTarselMessageCoreAppLogicSourceManagementSyncResult::GetDeviceID()
{
    TSL_REQUIRE_GET(DeviceID);
    return m_DeviceID;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetDeviceID(std::wstring DeviceID)
{
    TSL_REQUIRE_SET(DeviceID);
    m_DeviceID = std::move(DeviceID);
}

std::wstring CTarselMessageCoreAppLogicSourceManagementSyncResult::GetDriveID()
{
    TSL_REQUIRE_GET(DriveID);
    return m_DriveID;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetDriveID(std::wstring DriveID)
{
    TSL_REQUIRE_SET(DriveID);
    m_DriveID = std::move(DriveID);
}

long CTarselMessageCoreAppLogicSourceManagementSyncResult::GetState()
{
    TSL_REQUIRE_GET(State);
    return m_State;
}

void CTarselMessageCoreAppLogicSourceManagementSyncResult::SetState(long State)
{
    TSL_REQUIRE_SET(State);
    m_State = State;
}

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicSourceManagementSyncResult::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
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
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2), SourceIDVec),
        TSL_ROW((3), Kind, DisplayName, NumChildren, State),
        TSL_ROW((4, 14)),
        TSL_ROW((TSL_TYPES(5, 7)), PlaylistID),
        TSL_ROW((8, 13), CollectionID, DeviceID),
        // The source stands ahead of its collection here, unlike key order.
        TSL_ROW((9, 10), SourceID, CollectionID, DeviceID),
        TSL_ROW((11, 12), DriveID),
        TSL_ROW((15, 16), CollectionID),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicSourceManagementSyncResultByType", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSourceManagementSyncResult, "{46027DE9-C71C-4EC0-B768-A628D21DFA02}")
