/*
 * Describes and defines a request that names a view and a parent node, and a result that holds the
 * child node identifiers as one list. The layouts give the framework the fields of both classes,
 * the constructor fills the request in one step, and the result is filled through its setter or
 * pusher.
 */
#include "TarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync)
{
    // The order and numbers, ViewID 10 and ParentNodeID 11, belong to this table; the type row
    // below refers to the fields by name alone.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ParentNodeID, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, ParentNodeID),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewChildNodeIDsSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ChildNodeIDs, 10),
    };
    // One row is enough, as the request's enum has the single value 1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ChildNodeIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResultByType", fields, rows, BagAnyType};
};

// The request has no setters, so both identifiers have to be known here. With (Type1, 7, 42),
// GetParentNodeID yields 42.
CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync::
    CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncMessageType type, long ViewID, long ParentNodeID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ParentNodeID(ParentNodeID)
{
}

// These getters return longs by value, so the results stay usable after the request is gone.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync::GetParentNodeID() const,
                 ParentNodeID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync,
                   "{7DDCCB59-94F6-4BD3-9DFD-502BCE9A1A16}")

TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult::GetChildNodeIDs()
        const,
    ChildNodeIDs)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult::SetChildNodeIDs(
                     const std::vector<long>& ChildNodeIDs),
                 ChildNodeIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult::PushChildNodeIDs(
                     const long& ChildNodeID),
                 ChildNodeIDs, ChildNodeID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult,
                   "{978C0063-8A7E-48C8-B0A9-9711F7C18351}")
