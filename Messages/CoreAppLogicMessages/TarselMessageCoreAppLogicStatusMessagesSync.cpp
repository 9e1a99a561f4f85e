/*
 * Defines a synchronous request and the result object that answers it, each with its own layout
 * keyed by message type. The request's constructors store a status, and for type 5 a percentage as
 * well, while the result receives its status through a setter. StatusID runs in opposite
 * directions: type 1 gets it back in the result, whereas types 2 to 5 send it in the request.
 */
#include "TarselMessageCoreAppLogicStatusMessagesSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicStatusMessagesSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StatusID, 10),
        TSL_FIELD(Percent, 11),
    };
    // The three rows together cover types 1 to 5. The range 2 to 4 includes type 3, which has the
    // same StatusID payload as its neighbours.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((TSL_TYPES(2, 4)), StatusID),
        TSL_ROW((5), StatusID, Percent),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicStatusMessagesSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicStatusMessagesSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StatusID, 10),
    };
    // The numbers are those of the request types: a result for type 1 holds StatusID, and results
    // for types 2 to 5 hold no field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StatusID),
        TSL_ROW((TSL_TYPES(2, 5))),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicStatusMessagesSyncResultByType", fields, rows};
};

CTarselMessageCoreAppLogicStatusMessagesSync::CTarselMessageCoreAppLogicStatusMessagesSync(
    CTarselMessageCoreAppLogicStatusMessagesSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageCoreAppLogicStatusMessagesSync::CTarselMessageCoreAppLogicStatusMessagesSync(
    CTarselMessageCoreAppLogicStatusMessagesSyncMisc1MessageType type, long StatusID)
    : Tarsel::CTarselMessageTypes(type), m_StatusID(StatusID)
{
}

CTarselMessageCoreAppLogicStatusMessagesSync::CTarselMessageCoreAppLogicStatusMessagesSync(
    CTarselMessageCoreAppLogicStatusMessagesSyncMisc2MessageType type, long StatusID, long Percent)
    : Tarsel::CTarselMessageTypes(type), m_StatusID(StatusID), m_Percent(Percent)
{
}

TSL_GETTER(long CTarselMessageCoreAppLogicStatusMessagesSync::GetStatusID() const, StatusID)
TSL_GETTER(long CTarselMessageCoreAppLogicStatusMessagesSync::GetPercent() const, Percent)

TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicStatusMessagesSync, "{CC7F7290-54E6-446C-B656-F1DE9FADFDAB}")

TSL_GETTER(long CTarselMessageCoreAppLogicStatusMessagesSyncResult::GetStatusID() const, StatusID)
TSL_SETTER(void CTarselMessageCoreAppLogicStatusMessagesSyncResult::SetStatusID(long StatusID), StatusID)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicStatusMessagesSyncResult, "{10B91D0A-C317-407E-BE94-49C18755ED78}")
