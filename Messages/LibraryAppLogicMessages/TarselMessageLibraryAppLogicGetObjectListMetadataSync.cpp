/*
 * Lays out a request for the metadata of several objects and its result, and defines the
 * constructors and accessors of both. The request holds two lists, objects and properties, which
 * can be given at construction or pushed one by one. The result holds four lists, each with a
 * getter, a setter and a pusher. There is one message type, so each layout has a single row that
 * lists every field of its table, and both descriptors pass BagAnyType.
 */
#include "TarselMessageLibraryAppLogicGetObjectListMetadataSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectListMetadataSync)
{
    // ObjectIDs has key 10 in both the request and the result, but key 11 is PropertyIDs here and
    // CollectionIDs there.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(PropertyIDs, 11),
    };
    // A field added to the table above must be named here as well to belong to type 1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, PropertyIDs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetObjectListMetadataSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult)
{
    // No field is marked copy-only, so all four keys, 10 to 13, also appear in the row.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(CollectionIDs, 11),
        TSL_FIELD(Strings, 12),
        TSL_FIELD(Numbers, 13),
    };
    // With a single type, every accessor of this result uses the PLAIN macros; none of the fields
    // depends on the type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, CollectionIDs, Strings, Numbers),
    };
    // Refers to this layout's own fields and rows, not to the request's arrays of the same names.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetObjectListMetadataSyncResultByType", fields, rows, BagAnyType};
};

// Both lists start empty, so the caller has to push the objects and properties before the request
// asks for anything.
CTarselMessageLibraryAppLogicGetObjectListMetadataSync::CTarselMessageLibraryAppLogicGetObjectListMetadataSync(
    CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Both vectors are taken by value and moved into the members. Their order matters to callers: the
// two have the same type, so swapped arguments would compile without an error.
CTarselMessageLibraryAppLogicGetObjectListMetadataSync::CTarselMessageLibraryAppLogicGetObjectListMetadataSync(
    CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType type, std::vector<long> ObjectIDs,
    std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_PropertyIDs(std::move(PropertyIDs))
{
}

// Both lists have a getter and a pusher but no setter, so a list can be extended after
// construction but not replaced through these methods.
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSync::GetObjectIDs() const,
                 ObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectListMetadataSync::PushObjectIDs(const long& ObjectID),
                 ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSync::GetPropertyIDs()
                     const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectListMetadataSync::PushPropertyIDs(const long& PropertyID),
                 PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetObjectListMetadataSync, "{158143C0-D08B-42C7-BD20-273655369DE1}")

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetObjectIDs()
                     const,
                 ObjectIDs)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetObjectIDs(const std::vector<long>& ObjectIDs),
    ObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushObjectIDs(const long& ObjectID),
                 ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetCollectionIDs() const,
    CollectionIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetCollectionIDs(
                     const std::vector<long>& CollectionIDs),
                 CollectionIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushCollectionIDs(const long& CollectionID),
    CollectionIDs, CollectionID)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetStrings() const,
    Strings)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetStrings(
                     const std::vector<std::wstring>& Strings),
                 Strings)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushStrings(const std::wstring& String), Strings,
    String)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetNumbers()
                     const,
                 Numbers)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetNumbers(const std::vector<long>& Numbers),
    Numbers)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushNumbers(const long& Number),
                 Numbers, Number)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult,
                   "{E19C81A6-FEE5-4B3B-A5B0-B6D266EDA516}")
