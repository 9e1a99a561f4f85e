/*
 * Lays out a request for the metadata of one object and its result, and defines the constructors
 * and accessors of both. The request pairs a single ObjectID with a list of properties; the result
 * has one CollectionID beside its lists of strings and numbers, where the message for several
 * objects has lists of objects and collections. Both messages have one type and one row, but the
 * result's row leaves out EntryID, which is marked copy-only.
 */
#include "TarselMessageLibraryAppLogicGetObjectMetadataSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectMetadataSync)
{
    // Key 10 is a single number here, while in the request for several objects it is a list.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
        TSL_FIELD(PropertyIDs, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, PropertyIDs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetObjectMetadataSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult)
{
    // EntryID keeps key 11 so that Strings and Numbers stay at 12 and 13; a new field should start
    // at 14.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionID, 10),
        TSL_COPY_ONLY(EntryID, 11),
        TSL_FIELD(Strings, 12),
        TSL_FIELD(Numbers, 13),
    };
    // Lists keys 10, 12 and 13. EntryID is missing on purpose, in line with its copy-only mark,
    // though it still has a getter and a setter below.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), CollectionID, Strings, Numbers),
    };
    // BagAnyType is passed although the row does not cover every field in the table; the flag and
    // the copy-only mark are set separately.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetObjectMetadataSyncResultByType", fields, rows, BagAnyType};
};

// The property list starts empty and can be filled with PushPropertyIDs.
CTarselMessageLibraryAppLogicGetObjectMetadataSync::CTarselMessageLibraryAppLogicGetObjectMetadataSync(
    CTarselMessageLibraryAppLogicGetObjectMetadataSyncMessageType type, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID)
{
}

// Moves the by-value list into the member, so a temporary is not copied.
CTarselMessageLibraryAppLogicGetObjectMetadataSync::CTarselMessageLibraryAppLogicGetObjectMetadataSync(
    CTarselMessageLibraryAppLogicGetObjectMetadataSyncMessageType type, long ObjectID, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_PropertyIDs(std::move(PropertyIDs))
{
}

// ObjectID has no setter, so asking about another object means building a new request.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetObjectMetadataSync::GetObjectID() const, ObjectID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectMetadataSync::GetPropertyIDs() const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectMetadataSync::PushPropertyIDs(const long& PropertyID),
                 PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetObjectMetadataSync, "{6569809B-441D-41A8-ACD1-EBFD81B53E9B}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::GetCollectionID() const, CollectionID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::SetCollectionID(long CollectionID),
                 CollectionID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::GetEntryID() const, EntryID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::SetEntryID(long EntryID), EntryID)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::GetStrings()
                     const,
                 Strings)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::SetStrings(const std::vector<std::wstring>& Strings),
    Strings)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::PushStrings(const std::wstring& String),
                 Strings, String)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::GetNumbers() const,
                 Numbers)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::SetNumbers(const std::vector<long>& Numbers),
    Numbers)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult::PushNumbers(const long& Number),
                 Numbers, Number)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult, "{A101FC83-BA98-4305-BC32-FBF7744F02FD}")
