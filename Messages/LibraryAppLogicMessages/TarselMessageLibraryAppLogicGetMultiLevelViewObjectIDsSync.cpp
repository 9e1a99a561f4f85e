/*
 * Lays out a request that names a view and a node, and a result that lists object identifiers, and
 * defines their constructor and accessors. Each message has one type whose row lists all its
 * fields. The result's GetObjectIDs returns the vector by value, unlike the list getters of the
 * metadata messages, which return references.
 */
#include "TarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(NodeID, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, NodeID),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewObjectIDsSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult)
{
    // The only list in the result; it can be replaced as a whole with SetObjectIDs or extended
    // with PushObjectIDs.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewObjectIDsSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync::
    CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncMessageType type, long ViewID, long NodeID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_NodeID(NodeID)
{
}

// These return plain numbers, but GetObjectIDs below makes a new vector on each call. Store its
// return value before looping: begin() from one call and end() from another belong to different
// vectors and must not be compared.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync::GetNodeID() const, NodeID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync,
                   "{FA9DB5FF-3732-40D7-A7DF-3227EE5DF615}")

TSL_PLAIN_GETTER(std::vector<long> CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult::GetObjectIDs()
                     const,
                 ObjectIDs)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult::SetObjectIDs(std::vector<long> ObjectIDs),
    ObjectIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult::PushObjectIDs(const long& ObjectID),
    ObjectIDs, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult,
                   "{FA9DB5FF-3732-40D7-A7DF-3227EE5DF615}")
