/*
 * Ties a request for the metadata of a range of view rows, and the result that answers it, to the
 * message framework. For both classes a layout first lists the fields with their numbers, then the
 * fields that belong to message type 1, and a descriptor joins the two tables under a message
 * name. Two constructors fill the request, with or without property identifiers, and accessor
 * macros supply the bodies of the getters, setters and pushers declared in the header. The members
 * of each class are followed by a definition macro that takes a GUID text of its own.
 */
#include "TarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync)
{
    // The numbers run from 10 to 13 and none is used twice. The names are written without the m_
    // prefix that the members carry.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(StartIndex, 11),
        TSL_FIELD(EndIndex, 12),
        TSL_FIELD(PropertyIDs, 13),
    };
    // The 1 equals Type1, the request's only enumerator, so this single row covers the whole enum.
    // Its parentheses keep the type list one macro argument even if it came to hold commas.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, StartIndex, EndIndex, PropertyIDs),
    };
    // Has to come after both arrays, since its initializer can only use names that are already
    // declared.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatViewMetadataRangeSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult)
{
    // Texts and numbers are two fields, 13 and 14, because one vector holds wide strings and the
    // other holds longs.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(CollectionIDs, 11),
        TSL_FIELD(EntryIDs, 12),
        TSL_FIELD(Strings, 13),
        TSL_FIELD(Numbers, 14),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, CollectionIDs, EntryIDs, Strings, Numbers),
    };
    // This name ends in ResultByType while the class name ends in Result, so it cannot be derived
    // from the class name.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatViewMetadataRangeSyncResultByType", fields, rows, BagAnyType};
};

// Leaves m_PropertyIDs empty, to be filled through PushPropertyIDs if needed. The indexes are
// stored as given: with (Type1, 7, 20, 29), GetStartIndex yields 20 and GetEndIndex 29.
CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync(
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncMessageType type, long ViewID, long StartIndex,
    long EndIndex)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_StartIndex(StartIndex), m_EndIndex(EndIndex)
{
}

// The vector arrives by value and is moved into the member, so a caller that hands it over with
// std::move pays for no element copy, while a named vector is copied once.
CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync(
    CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncMessageType type, long ViewID, long StartIndex,
    long EndIndex, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_StartIndex(StartIndex), m_EndIndex(EndIndex),
      m_PropertyIDs(std::move(PropertyIDs))
{
}

// Each accessor macro gets the full signature and then the bare field name; a pusher also gets its
// parameter name. The signature has to match the header down to const and reference, or the
// definition does not compile.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::GetStartIndex() const, StartIndex)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::GetEndIndex() const, EndIndex)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::GetPropertyIDs()
                     const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync::PushPropertyIDs(const long& PropertyID),
    PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync, "{22095A08-4311-4AF4-8547-A2FABA01523E}")

TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::GetObjectIDs() const,
    ObjectIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::SetObjectIDs(
                     const std::vector<long>& ObjectIDs),
                 ObjectIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::PushObjectIDs(const long& ObjectID),
    ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::GetCollectionIDs() const,
    CollectionIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::SetCollectionIDs(
                     const std::vector<long>& CollectionIDs),
                 CollectionIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::PushCollectionIDs(const long& CollectionID),
    CollectionIDs, CollectionID)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::GetEntryIDs()
                     const,
                 EntryIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::SetEntryIDs(
                     const std::vector<long>& EntryIDs),
                 EntryIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::PushEntryIDs(const long& EntryID), EntryIDs,
    EntryID)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::GetStrings()
        const,
    Strings)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::SetStrings(
                     const std::vector<std::wstring>& Strings),
                 Strings)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::PushStrings(const std::wstring& String),
    Strings, String)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::GetNumbers()
                     const,
                 Numbers)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::SetNumbers(const std::vector<long>& Numbers),
    Numbers)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult::PushNumbers(const long& Number),
                 Numbers, Number)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult,
                   "{9ABF1CA4-CE09-4827-8966-6172CFB4A0B9}")
