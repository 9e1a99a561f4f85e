/*
 * Describes a synchronous request that names its targets as one id or as a list, and a result with
 * no fields of its own. The constructor used fixes the type, and the row of that type says which
 * of the two target fields goes with the message; Tag goes with both. The target field of the
 * other type keeps its default.
 */
#include "TarselMessageLibraryAppLogicDeleteObjectsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicDeleteObjectsSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
        TSL_FIELD(ObjectIDs, 11),
        TSL_FIELD(Tag, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, Tag),
        TSL_ROW((2), ObjectIDs, Tag),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicDeleteObjectsSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicDeleteObjectsSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    // Built from two arguments instead of three: with no fields there is no field table to pass,
    // just the name and the row for types 1 and 2.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicDeleteObjectsSyncResultByType", rows};
};

CTarselMessageLibraryAppLogicDeleteObjectsSync::CTarselMessageLibraryAppLogicDeleteObjectsSync(
    CTarselMessageLibraryAppLogicDeleteObjectsSyncMessageType type, long ObjectID, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_Tag(Tag)
{
}

// Leaves m_ObjectIDs empty, so the caller adds ids through PushObjectIDs; m_ObjectID stays 0.
CTarselMessageLibraryAppLogicDeleteObjectsSync::CTarselMessageLibraryAppLogicDeleteObjectsSync(
    CTarselMessageLibraryAppLogicDeleteObjectsSyncMisc1MessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

CTarselMessageLibraryAppLogicDeleteObjectsSync::CTarselMessageLibraryAppLogicDeleteObjectsSync(
    CTarselMessageLibraryAppLogicDeleteObjectsSyncMisc1MessageType type, std::vector<long> ObjectIDs, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_Tag(Tag)
{
}

// ObjectID and ObjectIDs each belong to one type and use the non-plain macros; Tag is in both rows
// and uses the plain one.
TSL_GETTER(long CTarselMessageLibraryAppLogicDeleteObjectsSync::GetObjectID() const, ObjectID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicDeleteObjectsSync::GetObjectIDs() const, ObjectIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicDeleteObjectsSync::PushObjectIDs(const long& ObjectID), ObjectIDs,
           ObjectID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicDeleteObjectsSync::GetTag() const, Tag)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicDeleteObjectsSync, "{1F60D219-A4CB-4E2E-94FA-60630EA0000E}")

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicDeleteObjectsSyncResult, "{184D6152-43CC-4CBA-841B-D5DA08F3AE94}")
