/*
 * Defines an asynchronous notice whose type number decides which of its three values apply. The
 * layout lists the fields, maps each type to the fields it uses and joins both tables in a
 * descriptor. Each constructor fills the members named by the row of its type, so a row and its
 * constructor have to change together.
 */
#include "TarselMessageCoreAppLogicStateChangeAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicStateChangeAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(State, 10),
        TSL_FIELD(View, 11),
        TSL_FIELD(SourceID, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), State),
        TSL_ROW((2), View, SourceID),
        TSL_ROW((3), SourceID),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicStateChangeAsync", fields, rows};
};

CTarselMessageCoreAppLogicStateChangeAsync::CTarselMessageCoreAppLogicStateChangeAsync(
    CTarselMessageCoreAppLogicStateChangeAsyncMessageType type, long State)
    : Tarsel::CTarselMessageTypes(type), m_State(State)
{
}

CTarselMessageCoreAppLogicStateChangeAsync::CTarselMessageCoreAppLogicStateChangeAsync(
    CTarselMessageCoreAppLogicStateChangeAsyncMisc1MessageType type, long View, long SourceID)
    : Tarsel::CTarselMessageTypes(type), m_View(View), m_SourceID(SourceID)
{
}

// Takes the same argument shape as the type 1 constructor, so the enum alone selects it: (Type3,
// 7) sets m_SourceID to 7 and leaves m_State at 0.
CTarselMessageCoreAppLogicStateChangeAsync::CTarselMessageCoreAppLogicStateChangeAsync(
    CTarselMessageCoreAppLogicStateChangeAsyncMisc2MessageType type, long SourceID)
    : Tarsel::CTarselMessageTypes(type), m_SourceID(SourceID)
{
}

TSL_GETTER(long CTarselMessageCoreAppLogicStateChangeAsync::GetState() const, State)
TSL_GETTER(long CTarselMessageCoreAppLogicStateChangeAsync::GetView() const, View)
TSL_GETTER(long CTarselMessageCoreAppLogicStateChangeAsync::GetSourceID() const, SourceID)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicStateChangeAsync, "{5E92644D-C356-475C-947A-B63CAD3C78C8}")
