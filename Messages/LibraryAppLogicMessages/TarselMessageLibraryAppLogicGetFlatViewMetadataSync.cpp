/*
 * Defines the request for the metadata of one view row and its result as framework messages. The
 * request holds a view, one row index and a list of property identifiers, which a constructor can
 * take or leave empty. The result holds three single identifiers, set one by one, and two value
 * lists that can be set whole or pushed to. A layout for each class describes these fields to the
 * framework, and the accessor macros below define the members that read and write them.
 */
#include "TarselMessageLibraryAppLogicGetFlatViewMetadataSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewMetadataSync)
{
    // With one Index in place of a start and an end, PropertyIDs has number 12 here and 13 in the
    // range requests, so entries cannot be copied between the tables unchanged.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(Index, 11),
        TSL_FIELD(PropertyIDs, 12),
    };
    // Every field of the table above is named in this row, and 1 is the value of Type1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, Index, PropertyIDs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetFlatViewMetadataSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult)
{
    // The numbers 10 to 14 match those of the range result, but the first three names are singular
    // and stand for single longs, not vectors.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
        TSL_FIELD(CollectionID, 11),
        TSL_FIELD(EntryID, 12),
        TSL_FIELD(Strings, 13),
        TSL_FIELD(Numbers, 14),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, CollectionID, EntryID, Strings, Numbers),
    };
    // References the fields and rows declared just above, so the order of the three declarations
    // matters.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatViewMetadataSyncResultByType", fields, rows, BagAnyType};
};

// For example (Type1, 7, 3) stores view 7 and row index 3 and leaves the property list empty until
// PushPropertyIDs is used.
CTarselMessageLibraryAppLogicGetFlatViewMetadataSync::CTarselMessageLibraryAppLogicGetFlatViewMetadataSync(
    CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncMessageType type, long ViewID, long Index)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_Index(Index)
{
}

// The by-value parameter is emptied into the member by the move, and the caller's own vector is
// untouched unless the caller moved it in.
CTarselMessageLibraryAppLogicGetFlatViewMetadataSync::CTarselMessageLibraryAppLogicGetFlatViewMetadataSync(
    CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncMessageType type, long ViewID, long Index,
    std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_Index(Index), m_PropertyIDs(std::move(PropertyIDs))
{
}

// The second macro argument has to be the field's name, not the parameter's. The two look alike in
// the setters, but a pusher shows the difference: PropertyIDs is the field and PropertyID the
// value.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataSync::GetIndex() const, Index)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataSync::GetPropertyIDs() const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataSync::PushPropertyIDs(const long& PropertyID),
                 PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetFlatViewMetadataSync, "{58612BC9-8EBC-4647-BC40-3684E4BCCE5C}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::GetObjectID() const, ObjectID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::SetObjectID(long ObjectID), ObjectID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::GetCollectionID() const, CollectionID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::SetCollectionID(long CollectionID),
                 CollectionID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::GetEntryID() const, EntryID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::SetEntryID(long EntryID), EntryID)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::GetStrings() const,
    Strings)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::SetStrings(
                     const std::vector<std::wstring>& Strings),
                 Strings)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::PushStrings(const std::wstring& String), Strings,
    String)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::GetNumbers()
                     const,
                 Numbers)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::SetNumbers(const std::vector<long>& Numbers),
    Numbers)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult::PushNumbers(const long& Number),
                 Numbers, Number)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult, "{34764261-AED1-42A7-BD23-4955378A678F}")
