/*
 * Lays out a request for a range of multi-level view metadata and its result, and defines the
 * constructors and accessors of both. Each layout gives every field a numeric key, lists in rows
 * which fields go with which message type, and joins the two under a name in a descriptor. The
 * accessor macros use the same field names without the m_ prefix, so adding or renaming a field
 * means changing the class, the key table, the rows and the accessors together. Types 1 and 2
 * share a row in the request but have separate rows in the result.
 */
#include "TarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync)
{
    // Each key is used once within this table, but keys are local to a layout: 10 is ViewID here
    // and ObjectIDs in the result below.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ParentNodeID, 11),
        TSL_FIELD(StartIndex, 12),
        TSL_FIELD(EndIndex, 13),
        TSL_FIELD(PropertyIDs, 14),
    };
    // Both types use the same five fields, so one row serves them. The inner parentheses keep the
    // type list (1, 2) together as a single macro argument.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), ViewID, ParentNodeID, StartIndex, EndIndex, PropertyIDs),
    };
    // Has to come last, because its initializer names fields and rows, which must already be
    // declared. BagAnyType is passed here, where the types share a row, and left out for the
    // result, whose rows differ.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewMetadataRangeSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult)
{
    // NodeIDs holds key 12 although no row lists it, so a new field should take 16 or higher
    // rather than fill an apparent gap.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(NodeObjectIDs, 11),
        TSL_COPY_ONLY(NodeIDs, 12),
        TSL_FIELD(NodeSizes, 13),
        TSL_FIELD(Strings, 14),
        TSL_FIELD(Numbers, 15),
    };
    // The type decides the shape of the result. Type 1 lists keys 10, 14 and 15; type 2 lists 11,
    // 13, 14 and 15. Fields found in just one row (ObjectIDs, NodeObjectIDs, NodeSizes) are
    // defined below with TSL_GETTER, TSL_SETTER and TSL_PUSHER, while Strings, Numbers and the
    // unlisted NodeIDs use the PLAIN forms. Moving a field between rows means looking at its
    // accessor macros too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, Strings, Numbers),
        TSL_ROW((2), NodeObjectIDs, NodeSizes, Strings, Numbers),
    };
    // The name ends in ResultByType, which the class name does not, so it cannot be derived from
    // the class.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewMetadataRangeSyncResultByType", fields, rows};
};

// Leaves m_PropertyIDs empty; properties can still be added one at a time with PushPropertyIDs.
// The range bounds are stored as given, with no check of their order.
CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::
    CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncMessageType type, long ViewID, long ParentNodeID,
        long StartIndex, long EndIndex)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ParentNodeID(ParentNodeID), m_StartIndex(StartIndex),
      m_EndIndex(EndIndex)
{
}

// Takes PropertyIDs by value and moves it into the member, so a caller that passes a temporary or
// a moved vector avoids copying the elements.
CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::
    CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncMessageType type, long ViewID, long ParentNodeID,
        long StartIndex, long EndIndex, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ParentNodeID(ParentNodeID), m_StartIndex(StartIndex),
      m_EndIndex(EndIndex), m_PropertyIDs(std::move(PropertyIDs))
{
}

// The whole signature is one macro argument, which works because commas inside its parentheses do
// not split it. A return type with a bare comma, such as a template with two arguments, would be
// split. A pusher also needs the parameter's name as its last argument, and that must match the
// signature.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::GetParentNodeID() const,
                 ParentNodeID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::GetStartIndex() const,
                 StartIndex)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::GetEndIndex() const, EndIndex)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::GetPropertyIDs() const,
    PropertyIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync::PushPropertyIDs(const long& PropertyID),
    PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync,
                   "{11387B03-631C-4F4B-B610-B64AA5E7AA1E}")

TSL_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::GetObjectIDs()
        const,
    ObjectIDs)
TSL_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::SetObjectIDs(
               const std::vector<long>& ObjectIDs),
           ObjectIDs)
TSL_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::PushObjectIDs(const long& ObjectID),
    ObjectIDs, ObjectID)
TSL_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::GetNodeObjectIDs()
        const,
    NodeObjectIDs)
TSL_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::SetNodeObjectIDs(
               const std::vector<long>& NodeObjectIDs),
           NodeObjectIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::PushNodeObjectIDs(
               const long& NodeObjectID),
           NodeObjectIDs, NodeObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::GetNodeIDs() const,
    NodeIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::SetNodeIDs(
                     const std::vector<long>& NodeIDs),
                 NodeIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::PushNodeIDs(const long& NodeID),
    NodeIDs, NodeID)
TSL_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::GetNodeSizes()
        const,
    NodeSizes)
TSL_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::SetNodeSizes(
               const std::vector<long>& NodeSizes),
           NodeSizes)
TSL_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::PushNodeSizes(const long& NodeSize),
    NodeSizes, NodeSize)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::GetStrings()
        const,
    Strings)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::SetStrings(
                     const std::vector<std::wstring>& Strings),
                 Strings)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::PushStrings(const std::wstring& String),
    Strings, String)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::GetNumbers() const,
    Numbers)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::SetNumbers(
                     const std::vector<long>& Numbers),
                 Numbers)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult::PushNumbers(const long& Number),
    Numbers, Number)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult,
                   "{0F7FBA82-B749-41EB-9A87-417F535003A7}")
