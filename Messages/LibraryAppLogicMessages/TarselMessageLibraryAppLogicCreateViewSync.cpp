/*
 * Describes a synchronous request made of plain numbers and a result that returns one id. The enum
 * of the type argument selects the constructor, the constructor fills the members, and the row for
 * that type names the fields that go with it. Type 2 differs from type 1 by one extra field,
 * PlaylistID, which stays 0 in a type 1 message. Both types share one result layout.
 */
#include "TarselMessageLibraryAppLogicCreateViewSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicCreateViewSync)
{
    // ViewType has an entry in this table but is in neither row below, so no type lists it among
    // its fields.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionID, 10),
        TSL_COPY_ONLY(ViewType, 11),
        TSL_FIELD(ViewDisplayFormat, 12),
        TSL_FIELD(PlaylistID, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), CollectionID, ViewDisplayFormat),
        TSL_ROW((2), CollectionID, PlaylistID, ViewDisplayFormat),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicCreateViewSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicCreateViewSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    // The inner parentheses keep 1, 2 together as one macro argument, so a single row serves both
    // types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), ViewID),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicCreateViewSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicCreateViewSync::CTarselMessageLibraryAppLogicCreateViewSync(
    CTarselMessageLibraryAppLogicCreateViewSyncMessageType type, long CollectionID, long ViewDisplayFormat)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_ViewDisplayFormat(ViewDisplayFormat)
{
}

// The playlist comes before the display format in the parameters but after it in the class, and
// members are initialised in class order. Passing (Type2, 3, 8, 1) gives collection 3, playlist 8
// and format 1.
CTarselMessageLibraryAppLogicCreateViewSync::CTarselMessageLibraryAppLogicCreateViewSync(
    CTarselMessageLibraryAppLogicCreateViewSyncMisc1MessageType type, long CollectionID, long PlaylistID,
    long ViewDisplayFormat)
    : Tarsel::CTarselMessageTypes(type), m_CollectionID(CollectionID), m_ViewDisplayFormat(ViewDisplayFormat),
      m_PlaylistID(PlaylistID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicCreateViewSync::GetCollectionID() const, CollectionID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicCreateViewSync::GetViewType() const, ViewType)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicCreateViewSync::GetViewDisplayFormat() const, ViewDisplayFormat)
TSL_GETTER(long CTarselMessageLibraryAppLogicCreateViewSync::GetPlaylistID() const, PlaylistID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicCreateViewSync, "{8FE81020-AD90-41F3-AC9D-AE7167E0A0E8}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicCreateViewSyncResult::GetViewID() const, ViewID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicCreateViewSyncResult::SetViewID(long ViewID), ViewID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicCreateViewSyncResult, "{D88C83B9-86E1-449B-9509-A676AC9185D5}")
