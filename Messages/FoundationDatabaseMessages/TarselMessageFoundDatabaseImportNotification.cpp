/*
 * Defines a one-way import notice that has three shapes, chosen by its type. The type passed to a
 * constructor selects the row of fields that belongs to the notice, and the constructor's
 * parameters match that row. Types 2 and 3 also have a short constructor that leaves the lists
 * empty, to be filled by the pushers before the notice is sent. A receiver should look at the type
 * first and then call the getters of that row, since the other members keep their defaults.
 */
#include "TarselMessageFoundDatabaseImportNotification.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseImportNotification = CTarselMessageFoundDatabaseImportNotification;

TSL_LAYOUT(CTarselMessageFoundDatabaseImportNotification)
{
    // Statuses (17) and Status (18) are different fields although both hold a list of longs: type
    // 3 uses the first and type 2 the second.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionId, 10),
        TSL_FIELD(ObjectId, 11),
        TSL_FIELD(Filename, 12),
        TSL_FIELD(Tag, 13),
        TSL_FIELD(Indexes, 14),
        TSL_FIELD(ItemObjectIds, 15),
        TSL_FIELD(RenditionObjectIds, 16),
        TSL_FIELD(Statuses, 17),
        TSL_FIELD(Status, 18),
    };
    // Each row names the fields that belong to one type. A type 2 notice, for example, has fields
    // 10, 12 and 18, so an ObjectId has no place in it. A new field needs an entry in the table
    // above and a place in the row of each type that uses it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), CollectionId, ObjectId, Filename),
        TSL_ROW((2), CollectionId, Filename, Status),
        TSL_ROW((3), Tag, Indexes, ItemObjectIds, RenditionObjectIds, Statuses),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseImportNotification", fields, rows};
};

// CollectionId and ObjectId are both long and stand side by side, so swapping them compiles
// without complaint.
FoundDatabaseImportNotification::CTarselMessageFoundDatabaseImportNotification(
    CTarselMessageFoundDatabaseImportNotificationMessageType type, long CollectionId, long ObjectId,
    std::wstring Filename)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_ObjectId(ObjectId),
      m_Filename(std::move(Filename))
{
}

FoundDatabaseImportNotification::CTarselMessageFoundDatabaseImportNotification(
    CTarselMessageFoundDatabaseImportNotificationMisc1MessageType type, long CollectionId, std::wstring Filename,
    std::vector<long> Status)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_Filename(std::move(Filename)),
      m_Status(std::move(Status))
{
}

// Leaves m_Status empty; the statuses are then added with PushStatus, not PushStatuses, which
// belongs to type 3.
FoundDatabaseImportNotification::CTarselMessageFoundDatabaseImportNotification(
    CTarselMessageFoundDatabaseImportNotificationMisc1MessageType type, long CollectionId, std::wstring Filename)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_Filename(std::move(Filename))
{
}

// Moves the four lists in as given, without comparing their lengths. They are parallel, so
// position 2 in each describes the same item and the caller has to supply them equally long.
FoundDatabaseImportNotification::CTarselMessageFoundDatabaseImportNotification(
    CTarselMessageFoundDatabaseImportNotificationMisc2MessageType type, long Tag, std::vector<long> Indexes,
    std::vector<long> ItemObjectIds, std::vector<long> RenditionObjectIds, std::vector<long> Statuses)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag), m_Indexes(std::move(Indexes)),
      m_ItemObjectIds(std::move(ItemObjectIds)), m_RenditionObjectIds(std::move(RenditionObjectIds)),
      m_Statuses(std::move(Statuses))
{
}

// Starts a type 3 notice with empty lists. Each item then takes one push to each of the four
// lists, or later positions no longer line up.
FoundDatabaseImportNotification::CTarselMessageFoundDatabaseImportNotification(
    CTarselMessageFoundDatabaseImportNotificationMisc2MessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

// These are the non-plain accessor macros, used here because no field belongs to all three types.
TSL_GETTER(const long FoundDatabaseImportNotification::GetCollectionId() const, CollectionId)
TSL_GETTER(const long FoundDatabaseImportNotification::GetObjectId() const, ObjectId)
TSL_GETTER(const std::wstring& FoundDatabaseImportNotification::GetFilename() const, Filename)
TSL_GETTER(const long FoundDatabaseImportNotification::GetTag() const, Tag)
TSL_GETTER(const std::vector<long> FoundDatabaseImportNotification::GetIndexes() const, Indexes)
TSL_PUSHER(void FoundDatabaseImportNotification::PushIndexes(const long& Index), Indexes, Index)
TSL_GETTER(const std::vector<long> FoundDatabaseImportNotification::GetItemObjectIds() const, ItemObjectIds)
TSL_PUSHER(void FoundDatabaseImportNotification::PushItemObjectIds(const long& ItemObjectId), ItemObjectIds,
           ItemObjectId)
TSL_GETTER(const std::vector<long> FoundDatabaseImportNotification::GetRenditionObjectIds() const, RenditionObjectIds)
TSL_PUSHER(void FoundDatabaseImportNotification::PushRenditionObjectIds(const long& RenditionObjectId),
           RenditionObjectIds, RenditionObjectId)
TSL_GETTER(const std::vector<long> FoundDatabaseImportNotification::GetStatuses() const, Statuses)
TSL_PUSHER(void FoundDatabaseImportNotification::PushStatuses(const long& Status), Statuses, Status)
TSL_GETTER(const std::vector<long> FoundDatabaseImportNotification::GetStatus() const, Status)
TSL_PUSHER(void FoundDatabaseImportNotification::PushStatus(const long& Status), Status, Status)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseImportNotification, "{4E1066C9-9569-4BE2-8579-67834D1590A4}")
