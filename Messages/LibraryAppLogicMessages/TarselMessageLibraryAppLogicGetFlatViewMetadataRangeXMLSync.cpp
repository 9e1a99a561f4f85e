/*
 * Binds the XML form of the row range read to the message framework, request and result alike. The
 * request carries a view, two row indexes and property identifiers; the result carries three
 * identifier lists and a single list of texts, with no separate list of numbers. The layouts come
 * first and describe the fields, the constructors then fill the request, and the accessor macros
 * define the remaining members over the same fields. A field name therefore recurs in the field
 * table, the type row and the accessor lines, and a rename has to reach all of them and the
 * header.
 */
#include "TarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync)
{
    // Same field names and numbers, 10 to 13, as in the plain range request. The two requests
    // differ in class, message name and GUID, not in what they carry.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(StartIndex, 11),
        TSL_FIELD(EndIndex, 12),
        TSL_FIELD(PropertyIDs, 13),
    };
    // Type 1 uses all four fields, so the longer and the shorter constructor share this row; the
    // shorter one simply leaves PropertyIDs empty.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, StartIndex, EndIndex, PropertyIDs),
    };
    // Built from the two arrays above, which therefore have to stay in front of it.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatViewMetadataRangeXMLSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult)
{
    // Number 13 is XMLStrings here but Strings in the plain range result, and there is no field
    // 14, so the two result tables are not interchangeable.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(CollectionIDs, 11),
        TSL_FIELD(EntryIDs, 12),
        TSL_FIELD(XMLStrings, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, CollectionIDs, EntryIDs, XMLStrings),
    };
    // The ByType ending appears in the result's message name only; the request's descriptor above
    // goes without it.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatViewMetadataRangeXMLSyncResultByType", fields, rows, BagAnyType};
};

// The type goes to the base class and is not kept in a member here. Bases are built before
// members, so it is set before the view and the indexes are stored.
CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncMessageType type, long ViewID, long StartIndex,
        long EndIndex)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_StartIndex(StartIndex), m_EndIndex(EndIndex)
{
}

// Moving the parameter avoids a second copy: a named vector of 100 identifiers is copied once,
// into the parameter, and its storage then passes to the member.
CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncMessageType type, long ViewID, long StartIndex,
        long EndIndex, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_StartIndex(StartIndex), m_EndIndex(EndIndex),
      m_PropertyIDs(std::move(PropertyIDs))
{
}

// The macros for ViewID and the indexes return plain longs, while the vector getters return const
// references. The return type is part of the signature handed to the macro, so changing it means
// changing the header too.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::GetStartIndex() const, StartIndex)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::GetEndIndex() const, EndIndex)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::GetPropertyIDs()
                     const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync::PushPropertyIDs(const long& PropertyID),
    PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync,
                   "{448F6D65-9A40-4430-AB25-B6C7109EEED6}")

TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::GetObjectIDs() const,
    ObjectIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::SetObjectIDs(
                     const std::vector<long>& ObjectIDs),
                 ObjectIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::PushObjectIDs(const long& ObjectID),
    ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::GetCollectionIDs()
        const,
    CollectionIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::SetCollectionIDs(
                     const std::vector<long>& CollectionIDs),
                 CollectionIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::PushCollectionIDs(
                     const long& CollectionID),
                 CollectionIDs, CollectionID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::GetEntryIDs() const,
    EntryIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::SetEntryIDs(
                     const std::vector<long>& EntryIDs),
                 EntryIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::PushEntryIDs(const long& EntryID),
    EntryIDs, EntryID)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::GetXMLStrings()
        const,
    XMLStrings)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::SetXMLStrings(
                     const std::vector<std::wstring>& XMLStrings),
                 XMLStrings)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult::PushXMLStrings(
                     const std::wstring& XMLString),
                 XMLStrings, XMLString)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult,
                   "{703A2008-DD5B-4F77-BD7B-BE64A48BF7D8}")
