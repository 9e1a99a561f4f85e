/*
 * Defines the layout, constructors and accessors of the library change notification, one class
 * that serves eight message types. A sender picks a constructor through the enum of the type,
 * which stores the number in the base and fills the members of that type; the list forms can also
 * start empty and be filled by the pushers. The row table states which members each type carries,
 * so a receiver has to look at the type before it chooses getters. Several types share members, so
 * a change to one field can affect more than one kind of notification.
 */
#include "TarselMessageLibraryAppLogicChangeNotificationAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicChangeNotificationAsync)
{
    // Keys run from 10 to 25 without a gap. RenditionID (12) and StorageTypes (24) are marked
    // copy-only and appear in no row below, but their numbers are taken and must not be given to
    // another field.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ObjectID, 11),
        TSL_COPY_ONLY(RenditionID, 12),
        TSL_FIELD(ObjectIDs, 13),
        TSL_FIELD(NumTopLevelEntries, 14),
        TSL_FIELD(Tag, 15),
        TSL_FIELD(Paths, 16),
        TSL_FIELD(Indexes, 17),
        TSL_FIELD(ItemObjectIDs, 18),
        TSL_FIELD(RenditionObjectIDs, 19),
        TSL_FIELD(Statuses, 20),
        TSL_FIELD(CollectionIDs, 21),
        TSL_FIELD(ObjectTypes, 22),
        TSL_FIELD(Linkages, 23),
        TSL_COPY_ONLY(StorageTypes, 24),
        TSL_FIELD(LinkageCollectionIDs, 25),
    };
    // Members are reused across rows: ObjectIDs and CollectionIDs serve types 3, 4 and 6, and Tag
    // serves types 5, 7 and 8. Types 7 and 8 share one row, so their content is the same and only
    // the type number tells them apart. A value set in a member outside the row of its type is not
    // part of that type's layout.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, NumTopLevelEntries),
        TSL_ROW((2), ObjectID),
        TSL_ROW((3), ObjectIDs, CollectionIDs, ObjectTypes),
        TSL_ROW((4), ObjectIDs, CollectionIDs, ObjectTypes, Linkages, LinkageCollectionIDs),
        TSL_ROW((5), Tag, Indexes, ItemObjectIDs, RenditionObjectIDs, Statuses),
        TSL_ROW((6), Paths, ObjectIDs, CollectionIDs),
        TSL_ROW((7, 8), Tag),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicChangeNotificationAsync", fields, rows};
};

// Both values belong to type 1 alone; no other row lists them.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMessageType type, long ViewID, long NumTopLevelEntries)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_NumTopLevelEntries(NumTopLevelEntries)
{
}

// Fills the single m_ObjectID, not the list m_ObjectIDs, so a receiver of type 2 has to use
// GetObjectID.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc1MessageType type, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID)
{
}

// Starts type 3 with empty lists. The sender then fills them with PushObjectIDs, PushCollectionIDs
// and PushObjectTypes.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc2MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Takes the three complete lists by value and moves them in, so passing temporaries or moved
// vectors avoids copying the elements. The lengths are not compared.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc2MessageType type, std::vector<long> ObjectIDs,
    std::vector<long> CollectionIDs, std::vector<long> ObjectTypes)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_CollectionIDs(std::move(CollectionIDs)),
      m_ObjectTypes(std::move(ObjectTypes))
{
}

// Starts type 4 empty. Besides the three lists of type 3 it has two more to fill, through
// PushLinkages and PushLinkageCollectionIDs.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc3MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The first three lists go into the same members as in type 3, so code that reads objects,
// collections and types can use the same getters for both. The two linkage lists hold strings,
// even the collection identifiers, while m_CollectionIDs holds numbers.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc3MessageType type, std::vector<long> ObjectIDs,
    std::vector<long> CollectionIDs, std::vector<long> ObjectTypes, std::vector<std::wstring> Linkages,
    std::vector<std::wstring> LinkageCollectionIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_CollectionIDs(std::move(CollectionIDs)),
      m_ObjectTypes(std::move(ObjectTypes)), m_Linkages(std::move(Linkages)),
      m_LinkageCollectionIDs(std::move(LinkageCollectionIDs))
{
}

// The tag has to be given here because the class declares no setter for it. The four lists start
// empty; for an entry with index 0, the sender calls PushIndexes(0) and then pushes its item,
// rendition and status, one value to each list.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc4MessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

// Same content as the constructor above, but with the lists ready made. All four are vectors of
// long, so the compiler does not notice if two of them are passed in the wrong order.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc4MessageType type, long Tag, std::vector<long> Indexes,
    std::vector<long> ItemObjectIDs, std::vector<long> RenditionObjectIDs, std::vector<long> Statuses)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag), m_Indexes(std::move(Indexes)),
      m_ItemObjectIDs(std::move(ItemObjectIDs)), m_RenditionObjectIDs(std::move(RenditionObjectIDs)),
      m_Statuses(std::move(Statuses))
{
}

// Starts type 6 empty, to be filled with PushPaths, PushObjectIDs and PushCollectionIDs.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc5MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The parameters begin with the paths, but the initializers follow the order in which the members
// are declared, which is the order C++ uses in any case. Each member depends only on its own
// parameter, so the difference has no effect.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc5MessageType type, std::vector<std::wstring> Paths,
    std::vector<long> ObjectIDs, std::vector<long> CollectionIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_Paths(std::move(Paths)),
      m_CollectionIDs(std::move(CollectionIDs))
{
}

// Serves both type 7 and type 8; the caller's enum value decides which number is stored.
CTarselMessageLibraryAppLogicChangeNotificationAsync::CTarselMessageLibraryAppLogicChangeNotificationAsync(
    CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc6MessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

// The two copy-only fields, RenditionID and StorageTypes, go through the PLAIN macros, while the
// fields listed in the rows use the ordinary ones. A field that moves between these groups needs
// its table entry and its accessors changed together. The list getters return references, so
// elements or iterators obtained from them should not be kept across a later push, which may
// reallocate the vector.
TSL_GETTER(long CTarselMessageLibraryAppLogicChangeNotificationAsync::GetViewID() const, ViewID)
TSL_GETTER(long CTarselMessageLibraryAppLogicChangeNotificationAsync::GetObjectID() const, ObjectID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicChangeNotificationAsync::GetRenditionID() const, RenditionID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetObjectIDs() const,
           ObjectIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushObjectIDs(const long& ObjectID), ObjectIDs,
           ObjectID)
TSL_GETTER(long CTarselMessageLibraryAppLogicChangeNotificationAsync::GetNumTopLevelEntries() const, NumTopLevelEntries)
TSL_GETTER(long CTarselMessageLibraryAppLogicChangeNotificationAsync::GetTag() const, Tag)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetPaths() const,
           Paths)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushPaths(const std::wstring& Path), Paths, Path)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetIndexes() const, Indexes)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushIndexes(const long& Index), Indexes, Index)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetItemObjectIDs() const,
           ItemObjectIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushItemObjectIDs(const long& ItemObjectID),
           ItemObjectIDs, ItemObjectID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetRenditionObjectIDs() const,
           RenditionObjectIDs)
TSL_PUSHER(
    void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushRenditionObjectIDs(const long& RenditionObjectID),
    RenditionObjectIDs, RenditionObjectID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetStatuses() const, Statuses)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushStatuses(const long& Status), Statuses,
           Status)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetCollectionIDs() const,
           CollectionIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushCollectionIDs(const long& CollectionID),
           CollectionIDs, CollectionID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetObjectTypes() const,
           ObjectTypes)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushObjectTypes(const long& ObjectType),
           ObjectTypes, ObjectType)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetLinkages() const,
           Linkages)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushLinkages(const std::wstring& Linkage),
           Linkages, Linkage)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetStorageTypes() const,
                 StorageTypes)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushStorageTypes(const long& StorageType),
                 StorageTypes, StorageType)
TSL_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicChangeNotificationAsync::GetLinkageCollectionIDs()
        const,
    LinkageCollectionIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicChangeNotificationAsync::PushLinkageCollectionIDs(
               const std::wstring& LinkageCollectionID),
           LinkageCollectionIDs, LinkageCollectionID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicChangeNotificationAsync, "{18BB71A4-F1C0-412A-93EE-B865D14A297E}")
