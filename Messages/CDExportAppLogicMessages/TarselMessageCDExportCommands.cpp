/*
 * Implements a request that is nothing but a type number from 1 to 3, and its result, whose layout
 * has no fields of its own either.
 */
#include "TarselMessageCDExportCommands.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportCommands)
{
    // With no field table, the descriptor gets the rows alone; the single row lists types 1
    // through 3 without naming a field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3))),
    };
    static constexpr MessageDescriptor descriptor{"CDExportCommands", rows};
};

TSL_LAYOUT(CTarselMessageCDExportCommandsResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3))),
    };
    static constexpr MessageDescriptor descriptor{"CDExportCommandsResultByType", rows};
};

CTarselMessageCDExportCommands::CTarselMessageCDExportCommands(CTarselMessageCDExportCommandsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageCDExportCommands, "{D82E2FEF-2E81-47EA-954B-FBC542C14824}")

TSL_DEFINE_MESSAGE(CTarselMessageCDExportCommandsResult, "{64422641-DBE7-4144-8D09-CB11C671ED13}")
