/*
 * Describes a synchronous request about one object and a result that holds a wide string. The
 * request combines an object id, a collection id and a list of property ids, which can be passed
 * on construction or added later with PushPropertyIDs. There is a single type, so both
 * constructors fill the same row of fields and differ just in whether the list starts empty. The
 * result passes its text through one setter and getter pair.
 */
#include "TarselMessageLibraryAppLogicGetContentItemSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetContentItemSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
        TSL_FIELD(PropertyIDs, 11),
        TSL_FIELD(CollectionID, 12),
    };
    // PropertyIDs is in the row whichever constructor was used, so a message built without
    // property ids still has the field, as an empty list.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, PropertyIDs, CollectionID),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetContentItemSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetContentItemSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ContentItem, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ContentItem),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetContentItemSyncResultByType", fields, rows, BagAnyType};
};

// For example, (Type1, 42, 7) sets object 42 and collection 7 and leaves the property list empty.
// Both ids are longs, so the compiler cannot notice a swapped pair.
CTarselMessageLibraryAppLogicGetContentItemSync::CTarselMessageLibraryAppLogicGetContentItemSync(
    CTarselMessageLibraryAppLogicGetContentItemSyncMessageType type, long ObjectID, long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_CollectionID(CollectionID)
{
}

// With the list present the collection moves to fourth place, as in (Type1, 42, {3, 5}, 7).
CTarselMessageLibraryAppLogicGetContentItemSync::CTarselMessageLibraryAppLogicGetContentItemSync(
    CTarselMessageLibraryAppLogicGetContentItemSyncMessageType type, long ObjectID, std::vector<long> PropertyIDs,
    long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_PropertyIDs(std::move(PropertyIDs)),
      m_CollectionID(CollectionID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetContentItemSync::GetObjectID() const, ObjectID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetContentItemSync::GetPropertyIDs() const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetContentItemSync::PushPropertyIDs(const long& PropertyID),
                 PropertyIDs, PropertyID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetContentItemSync::GetCollectionID() const, CollectionID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetContentItemSync, "{34D04343-8866-4B46-B2BB-66E91A41302F}")

TSL_PLAIN_GETTER(const std::wstring& CTarselMessageLibraryAppLogicGetContentItemSyncResult::GetContentItem() const,
                 ContentItem)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetContentItemSyncResult::SetContentItem(const std::wstring& ContentItem),
    ContentItem)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetContentItemSyncResult, "{06785E80-570B-4269-9662-0F632D44BC5F}")
