/*
 * Lays out and builds a one-way command that has a single type and no fields, so the type is all
 * that its constructor has to pass on.
 */
#include "TarselMessageMarlinNOXExtensionCommandAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageMarlinNOXExtensionCommandAsync)
{
    // The row has a type but no field names, hence no field table and a descriptor of two
    // arguments.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionCommandAsync", rows};
};

CTarselMessageMarlinNOXExtensionCommandAsync::CTarselMessageMarlinNOXExtensionCommandAsync(
    CTarselMessageMarlinNOXExtensionCommandAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_MESSAGE(CTarselMessageMarlinNOXExtensionCommandAsync, "{00000000-0000-0000-0000-000000000000}")
