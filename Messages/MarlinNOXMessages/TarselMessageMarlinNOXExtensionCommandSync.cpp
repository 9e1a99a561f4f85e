/*
 * Lays out and builds a command without fields, together with the result that answers it. Request
 * and result each have their own layout, and both know type 1 only.
 */
#include "TarselMessageMarlinNOXExtensionCommandSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageMarlinNOXExtensionCommandSync)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionCommandSync", rows};
};

// A second type of command would need its number in this row as well as in the request's row
// above.
TSL_LAYOUT(CTarselMessageMarlinNOXExtensionCommandSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionCommandSyncResultByType", rows};
};

CTarselMessageMarlinNOXExtensionCommandSync::CTarselMessageMarlinNOXExtensionCommandSync(
    CTarselMessageMarlinNOXExtensionCommandSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageMarlinNOXExtensionCommandSync, "{777E5BA9-F9FF-47E2-81A9-24119236BF35}")

TSL_DEFINE_MESSAGE(CTarselMessageMarlinNOXExtensionCommandSyncResult, "{00000000-0000-0000-0000-000000000000}")
