/*
 * Lays out the variant of the metadata range request whose result carries XML strings, and defines
 * the constructors and accessors of both messages. The request has the same five fields and keys
 * as the one without XML; the difference lies in the result, where the single list XMLStrings
 * stands in place of separate Strings and Numbers. The two pairs are still separate classes with
 * their own GUIDs and names. As in that pair, the message type given at construction goes with a
 * row, and the rows, keys and accessors must be kept in step with the class members.
 */
#include "TarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync)
{
    // The keys match those of the request without XML, field for field, from ViewID at 10 to
    // PropertyIDs at 14. The tables are separate, however, so a change in one does not reach the
    // other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ParentNodeID, 11),
        TSL_FIELD(StartIndex, 12),
        TSL_FIELD(EndIndex, 13),
        TSL_FIELD(PropertyIDs, 14),
    };
    // One row covers both types, so a type 1 and a type 2 request hold the same fields and differ
    // only in the type value.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), ViewID, ParentNodeID, StartIndex, EndIndex, PropertyIDs),
    };
    // The initializer refers to fields and rows by name, so both arrays must stay above it.
    // BagAnyType goes with the single shared row; the result's descriptor omits it.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult)
{
    // Key 14 is XMLStrings here but Strings in the result without XML, so a key has meaning only
    // together with its own layout. NodeIDs keeps key 12 without appearing in a row, which leaves
    // 15 as the next unused key.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(NodeObjectIDs, 11),
        TSL_COPY_ONLY(NodeIDs, 12),
        TSL_FIELD(NodeSizes, 13),
        TSL_FIELD(XMLStrings, 14),
    };
    // XMLStrings belongs to both types, and the lists beside it depend on the type: type 1 has
    // keys 10 and 14, type 2 has 11, 13 and 14. The accessors follow this split. ObjectIDs,
    // NodeObjectIDs and NodeSizes, each in one row, use the TSL_GETTER family, while XMLStrings
    // and NodeIDs use the PLAIN one.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, XMLStrings),
        TSL_ROW((2), NodeObjectIDs, NodeSizes, XMLStrings),
    };
    // Carries the ResultByType ending, so the text must be kept apart from the class name when
    // either is renamed.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResultByType", fields, rows};
};

// Starts with an empty property list, to be extended through PushPropertyIDs if needed. StartIndex
// and EndIndex are stored unchecked.
CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::
    CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncMessageType type, long ViewID,
        long ParentNodeID, long StartIndex, long EndIndex)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ParentNodeID(ParentNodeID), m_StartIndex(StartIndex),
      m_EndIndex(EndIndex)
{
}

// The by-value PropertyIDs is moved into place, so an lvalue argument costs one copy and a
// temporary costs none.
CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::
    CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncMessageType type, long ViewID,
        long ParentNodeID, long StartIndex, long EndIndex, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ParentNodeID(ParentNodeID), m_StartIndex(StartIndex),
      m_EndIndex(EndIndex), m_PropertyIDs(std::move(PropertyIDs))
{
}

// Getters take the signature and the field name, and the pusher also takes its parameter name. The
// setters further down take no parameter name, so the parameter in their signature has to be
// spelled exactly like the field, as in SetXMLStrings with XMLStrings.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::GetParentNodeID() const,
                 ParentNodeID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::GetStartIndex() const,
                 StartIndex)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::GetEndIndex() const, EndIndex)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::GetPropertyIDs() const,
    PropertyIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync::PushPropertyIDs(const long& PropertyID),
    PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync,
                   "{83655FB6-634E-4064-9F1F-B8F05E1B5B49}")

TSL_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::GetObjectIDs()
        const,
    ObjectIDs)
TSL_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::SetObjectIDs(
               const std::vector<long>& ObjectIDs),
           ObjectIDs)
TSL_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::PushObjectIDs(const long& ObjectID),
    ObjectIDs, ObjectID)
TSL_GETTER(const std::vector<long>&
               CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::GetNodeObjectIDs() const,
           NodeObjectIDs)
TSL_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::SetNodeObjectIDs(
               const std::vector<long>& NodeObjectIDs),
           NodeObjectIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::PushNodeObjectIDs(
               const long& NodeObjectID),
           NodeObjectIDs, NodeObjectID)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::GetNodeIDs()
        const,
    NodeIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::SetNodeIDs(
                     const std::vector<long>& NodeIDs),
                 NodeIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::PushNodeIDs(const long& NodeID),
    NodeIDs, NodeID)
TSL_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::GetNodeSizes()
        const,
    NodeSizes)
TSL_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::SetNodeSizes(
               const std::vector<long>& NodeSizes),
           NodeSizes)
TSL_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::PushNodeSizes(const long& NodeSize),
    NodeSizes, NodeSize)
TSL_PLAIN_GETTER(const std::vector<std::wstring>&
                     CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::GetXMLStrings() const,
                 XMLStrings)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::SetXMLStrings(
                     const std::vector<std::wstring>& XMLStrings),
                 XMLStrings)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult::PushXMLStrings(
                     const std::wstring& XMLString),
                 XMLStrings, XMLString)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult,
                   "{8175B872-E86B-4E68-918D-1DB771CFCA35}")
