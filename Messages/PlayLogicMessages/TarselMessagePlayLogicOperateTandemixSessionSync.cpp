/*
 * Defines a request and a result whose fields both depend on the type. A session begins with type
 * 1, whose result supplies the SessionID that requests of types 2 and 3 then need, so the calls
 * have an order. If type 1 is answered with session 42, the caller passes 42 in each later request
 * for that session.
 */
#include "TarselMessagePlayLogicOperateTandemixSessionSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlayLogicOperateTandemixSessionSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(SessionID, 11),
        TSL_FIELD(Options, 12),
    };
    // Types 2 and 3 share a row because both need just the session; the view and the options are
    // given once, with type 1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, Options),
        TSL_ROW((2, 3), SessionID),
    };
    static constexpr MessageDescriptor descriptor{"PlayLogicOperateTandemixSessionSync", fields, rows};
};

TSL_LAYOUT(CTarselMessagePlayLogicOperateTandemixSessionSyncResult)
{
    // These numbers are independent of the request: 10 is ViewID there and NextObjectID here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NextObjectID, 10),
        TSL_FIELD(SessionID, 11),
    };
    // Type 3 carries no field but still has a row, so that the layout lists every type the request
    // can have.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SessionID),
        TSL_ROW((2), NextObjectID),
        TSL_ROW((3)),
    };
    static constexpr MessageDescriptor descriptor{"PlayLogicOperateTandemixSessionSyncResultByType", fields, rows};
};

CTarselMessagePlayLogicOperateTandemixSessionSync::CTarselMessagePlayLogicOperateTandemixSessionSync(
    CTarselMessagePlayLogicOperateTandemixSessionSyncMessageType type, long ViewID, std::wstring Options)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_Options(std::move(Options))
{
}

// Serves two types through one enum, as their parameters are the same. The view stays 0 and the
// options stay empty.
CTarselMessagePlayLogicOperateTandemixSessionSync::CTarselMessagePlayLogicOperateTandemixSessionSync(
    CTarselMessagePlayLogicOperateTandemixSessionSyncMisc1MessageType type, long SessionID)
    : Tarsel::CTarselMessageTypes(type), m_SessionID(SessionID)
{
}

// GetOptions returns the string by value, so the caller gets a copy that does not depend on the
// life of the message.
TSL_GETTER(long CTarselMessagePlayLogicOperateTandemixSessionSync::GetViewID() const, ViewID)
TSL_GETTER(long CTarselMessagePlayLogicOperateTandemixSessionSync::GetSessionID() const, SessionID)
TSL_GETTER(std::wstring CTarselMessagePlayLogicOperateTandemixSessionSync::GetOptions() const, Options)

TSL_DEFINE_REQUEST(CTarselMessagePlayLogicOperateTandemixSessionSync, "{194BFFF4-DA82-412E-A03A-128450C9F85C}")

TSL_GETTER(long CTarselMessagePlayLogicOperateTandemixSessionSyncResult::GetNextObjectID() const, NextObjectID)
TSL_SETTER(void CTarselMessagePlayLogicOperateTandemixSessionSyncResult::SetNextObjectID(long NextObjectID),
           NextObjectID)
TSL_GETTER(long CTarselMessagePlayLogicOperateTandemixSessionSyncResult::GetSessionID() const, SessionID)
TSL_SETTER(void CTarselMessagePlayLogicOperateTandemixSessionSyncResult::SetSessionID(long SessionID), SessionID)

TSL_DEFINE_MESSAGE(CTarselMessagePlayLogicOperateTandemixSessionSyncResult, "{4A8F6CC5-2D2D-4D55-82D0-B5F95748678E}")
