/*
 * Registers a request that carries only a view identifier, and a result that carries one list of
 * object identifiers, with the message framework. Both follow the same path: a layout with a
 * one-field table, then the member definitions, then a macro with the class's GUID text.
 */
#include "TarselMessageLibraryAppLogicGetFlatViewObjectIDsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    // The row for type 1 names the request's one field; 1 is the value of Type1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetFlatViewObjectIDsSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult)
{
    // Number 10 is also ViewID's number in the request; the tables are separate, one to each
    // class.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatViewObjectIDsSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync::CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync(
    CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

// Of these accessors, GetObjectIDs returns its vector by value, so its signature here has no const
// reference to match the header.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync::GetViewID() const, ViewID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync, "{CA0A192F-E286-4D24-9CD8-CFFEF705DEAB}")

TSL_PLAIN_GETTER(std::vector<long> CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult::GetObjectIDs() const,
                 ObjectIDs)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult::SetObjectIDs(std::vector<long> ObjectIDs),
    ObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult::PushObjectIDs(const long& ObjectID),
                 ObjectIDs, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult,
                   "{16A05F33-5549-4BBA-AF92-B43D7A055108}")
