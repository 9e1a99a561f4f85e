/*
 * Lays out the metadata request and its result for the message framework and supplies the bodies
 * of their constructors and accessors. Each layout has a table of numbered fields, a row saying
 * which fields a type uses, and a descriptor that ties both to a message name. The request gets
 * its range, and optionally its property IDs, at construction; further IDs can be pushed
 * afterwards. The result begins with four empty lists that are filled whole through setters or
 * item by item through pushers. Fields are named without the m_ prefix in the tables and macros.
 */
#include "TarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync.h"

#include "Messages/framework/MessageDefinition.h"

// The bags carry every field whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync)
{
    // Keys belong to one layout: 10 is StartIndex here and EntryIDs in the result below. Within a
    // table they must stay distinct.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StartIndex, 10),
        TSL_FIELD(EndIndex, 11),
        TSL_FIELD(PropertyIDs, 12),
    };
    // The inner parentheses keep the type list a single macro argument, so that its commas cannot
    // be taken for field separators.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StartIndex, EndIndex, PropertyIDs),
    };
    // Must come after fields and rows: the initialiser of a static member sees just the members
    // declared above it.
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicGetPlayQueueMetadataRangeSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(EntryIDs, 10),
        TSL_FIELD(ObjectIDs, 11),
        TSL_FIELD(Strings, 12),
        TSL_FIELD(Numbers, 13),
    };
    // The four lists have separate fields; nothing in the layout ties their lengths together.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), EntryIDs, ObjectIDs, Strings, Numbers),
    };
    // The name is the class name without its CTarselMessage prefix, plus ByType; the request's
    // name has no such suffix.
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicGetPlayQueueMetadataRangeSyncResultByType", fields, rows, BagAnyType};
};

// Leaves m_PropertyIDs empty, to be filled through PushPropertyIDs. The bounds are stored as
// given, with no check that StartIndex comes before EndIndex.
CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync::
    CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync(
        CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncMessageType type, long StartIndex, long EndIndex)
    : Tarsel::CTarselMessageTypes(type), m_StartIndex(StartIndex), m_EndIndex(EndIndex)
{
}

// Takes the list by value and moves it into the member, so a temporary is not copied, while a
// named vector costs one copy unless the caller moves it.
CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync::
    CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync(
        CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncMessageType type, long StartIndex, long EndIndex,
        std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_StartIndex(StartIndex), m_EndIndex(EndIndex),
      m_PropertyIDs(std::move(PropertyIDs))
{
}

// The plain accessor macros go with the BagAnyType layouts; OperatePlayQueueSync, whose fields
// depend on the type, uses TSL_GETTER and TSL_PUSHER for the fields in its rows.
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync::GetStartIndex() const, StartIndex)
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync::GetEndIndex() const, EndIndex)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync::GetPropertyIDs()
                     const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync::PushPropertyIDs(const long& PropertyID),
    PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync,
                   "{049381AF-D67D-4A22-BC6E-D64AF23B447A}")

TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::GetEntryIDs() const,
    EntryIDs)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::SetEntryIDs(
                     const std::vector<long>& EntryIDs),
                 EntryIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::PushEntryIDs(const long& EntryID), EntryIDs,
    EntryID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::GetObjectIDs() const,
    ObjectIDs)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::SetObjectIDs(
                     const std::vector<long>& ObjectIDs),
                 ObjectIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::PushObjectIDs(const long& ObjectID),
    ObjectIDs, ObjectID)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::GetStrings()
        const,
    Strings)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::SetStrings(
                     const std::vector<std::wstring>& Strings),
                 Strings)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::PushStrings(const std::wstring& String),
    Strings, String)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::GetNumbers() const,
    Numbers)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::SetNumbers(
                     const std::vector<long>& Numbers),
                 Numbers)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult::PushNumbers(const long& Number), Numbers,
    Number)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult,
                   "{721A1D91-FC2F-4C60-B489-023ED3E93DBC}")
