/*
 * Defines a request that works on links between library objects, and a reply with no fields of its
 * own. Type 1 names a child and a parent, type 2 a single object, and for both forms the
 * constructor and the row agree on those fields.
 */
#include "TarselMessageLibraryAppLogicManageLinkagesSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicManageLinkagesSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ChildID, 10),
        TSL_FIELD(ParentID, 11),
        TSL_FIELD(ObjectID, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ChildID, ParentID),
        TSL_ROW((2), ObjectID),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManageLinkagesSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicManageLinkagesSyncResult)
{
    // Both types share a row without fields, so this reply needs neither a field array nor
    // accessors; what it reports comes from its base classes.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManageLinkagesSyncResultByType", rows};
};

// The child comes before the parent; both are long, so a call with the two swapped compiles and
// names the parent as the child.
CTarselMessageLibraryAppLogicManageLinkagesSync::CTarselMessageLibraryAppLogicManageLinkagesSync(
    CTarselMessageLibraryAppLogicManageLinkagesSyncMessageType type, long ChildID, long ParentID)
    : Tarsel::CTarselMessageTypes(type), m_ChildID(ChildID), m_ParentID(ParentID)
{
}

CTarselMessageLibraryAppLogicManageLinkagesSync::CTarselMessageLibraryAppLogicManageLinkagesSync(
    CTarselMessageLibraryAppLogicManageLinkagesSyncMisc1MessageType type, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID)
{
}

TSL_GETTER(long CTarselMessageLibraryAppLogicManageLinkagesSync::GetChildID() const, ChildID)
TSL_GETTER(long CTarselMessageLibraryAppLogicManageLinkagesSync::GetParentID() const, ParentID)
TSL_GETTER(long CTarselMessageLibraryAppLogicManageLinkagesSync::GetObjectID() const, ObjectID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicManageLinkagesSync, "{183D5079-C95D-4239-8459-057A73DBDF74}")
TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicManageLinkagesSyncResult, "{1E46656B-1A64-4893-B931-396134324BCB}")
