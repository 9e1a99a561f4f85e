/*
 * Lays out a request that names a view and a node, and a result that holds a single size, and
 * defines their constructor and accessors. Both messages have one type and one row listing every
 * field, and both descriptors pass BagAnyType. The request is filled by its constructor, the
 * result through SetSize.
 */
#include "TarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(NodeID, 11),
    };
    // The type list stays in parentheses even with one entry, as TSL_ROW takes it as its first
    // argument.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, NodeID),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewNodeSizeSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult)
{
    // Key 10 is also ViewID in the request; the two tables are independent.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Size, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Size),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetMultiLevelViewNodeSizeSyncResultByType", fields, rows, BagAnyType};
};

// Both identifiers are required here, since the request has no setters to supply them later.
CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync::CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync(
    CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncMessageType type, long ViewID, long NodeID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_NodeID(NodeID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync::GetNodeID() const, NodeID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync, "{E7FBC855-75E8-4443-8CAC-B10CE94A160D}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult::GetSize() const, Size)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult::SetSize(long Size), Size)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult,
                   "{AD8BD330-CE14-487D-B7EC-27D4FA49F32B}")
