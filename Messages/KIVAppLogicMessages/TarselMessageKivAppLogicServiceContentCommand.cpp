/*
 * Lays out and defines an asynchronous command on a view, sent with a track count under type 1 and
 * without one under type 2. Both rows list viewID, which is why its getter is the plain one; a new
 * type without viewID would no longer fit that choice.
 */
#include "TarselMessageKivAppLogicServiceContentCommand.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKivAppLogicServiceContentCommand)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(numTrack, 10),
        TSL_FIELD(viewID, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), numTrack, viewID),
        TSL_ROW((2), viewID),
    };
    static constexpr MessageDescriptor descriptor{"KivAppLogicServiceContentCommand", fields, rows};
};

CTarselMessageKivAppLogicServiceContentCommand::CTarselMessageKivAppLogicServiceContentCommand(
    CTarselMessageKivAppLogicServiceContentCommandMessageType type, long numTrack, std::wstring viewID)
    : Tarsel::CTarselMessageTypes(type), m_numTrack(numTrack), m_viewID(std::move(viewID))
{
}

// Leaves numTrack at its default of 0. That zero means that no count was given, so tell the two
// commands apart by type and not by the count.
CTarselMessageKivAppLogicServiceContentCommand::CTarselMessageKivAppLogicServiceContentCommand(
    CTarselMessageKivAppLogicServiceContentCommandMisc1MessageType type, std::wstring viewID)
    : Tarsel::CTarselMessageTypes(type), m_viewID(std::move(viewID))
{
}

TSL_GETTER(long CTarselMessageKivAppLogicServiceContentCommand::GetnumTrack() const, numTrack)
// The view identifier answers under every type.
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageKivAppLogicServiceContentCommand::GetviewID() const, viewID)

TSL_DEFINE_MESSAGE(CTarselMessageKivAppLogicServiceContentCommand, "{DB668FBC-3CD6-4864-B26E-FEE50E9B057D}")
