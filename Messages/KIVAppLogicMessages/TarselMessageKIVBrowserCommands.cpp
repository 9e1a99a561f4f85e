/*
 * Describes and builds a command that is either a type with a URL or a bare type. Which of the two
 * constructors applies follows from the enum of the type argument.
 */
#include "TarselMessageKIVBrowserCommands.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKIVBrowserCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(URL, 10),
    };
    // TSL_TYPES(2, 5) gives a range, not a pair: types 3 and 4 belong to this empty row as well.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), URL),
        TSL_ROW((TSL_TYPES(2, 5))),
    };
    static constexpr MessageDescriptor descriptor{"KIVBrowserCommands", fields, rows};
};

CTarselMessageKIVBrowserCommands::CTarselMessageKIVBrowserCommands(CTarselMessageKIVBrowserCommandsMessageType type,
                                                                   std::wstring URL)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL))
{
}

// Only the type tells these four commands apart, and m_URL stays empty.
CTarselMessageKIVBrowserCommands::CTarselMessageKIVBrowserCommands(
    CTarselMessageKIVBrowserCommandsMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_GETTER(std::wstring CTarselMessageKIVBrowserCommands::GetURL() const, URL)

TSL_DEFINE_MESSAGE(CTarselMessageKIVBrowserCommands, "{3C07DB1B-7E2C-427B-B4FA-192473A4A2B7}")
