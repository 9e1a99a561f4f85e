/*
 * Defines a request without fields and a result with a single one, the object ID. The request is
 * built from its type alone, so it can state neither a view nor a target, and whatever the
 * answering side reached comes back through SetObjectID.
 */
#include "TarselMessagePlayLogicNavigateCurrentViewSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlayLogicNavigateCurrentViewSync)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"PlayLogicNavigateCurrentViewSync", rows};
};

// The bag carries the object whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessagePlayLogicNavigateCurrentViewSyncResult)
{
    // The number beside a field belongs to this layout only; ObjectID has 10 here but other
    // numbers in other messages.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID),
    };
    // BagAnyType is paired with the plain getter and setter of ObjectID below.
    static constexpr MessageDescriptor descriptor{
        "PlayLogicNavigateCurrentViewSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessagePlayLogicNavigateCurrentViewSync::CTarselMessagePlayLogicNavigateCurrentViewSync(
    CTarselMessagePlayLogicNavigateCurrentViewSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessagePlayLogicNavigateCurrentViewSync, "{10EB6B4A-AA64-4376-9802-C3CA44E485DB}")

TSL_PLAIN_GETTER(long CTarselMessagePlayLogicNavigateCurrentViewSyncResult::GetObjectID() const, ObjectID)
TSL_PLAIN_SETTER(void CTarselMessagePlayLogicNavigateCurrentViewSyncResult::SetObjectID(long ObjectID), ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessagePlayLogicNavigateCurrentViewSyncResult, "{153FF148-A8C4-4EB6-8D62-47283B15E069}")
