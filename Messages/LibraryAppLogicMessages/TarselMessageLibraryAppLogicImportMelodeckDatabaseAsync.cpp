/*
 * Describes and defines a message that carries only its type and names no result class.
 */
#include "TarselMessageLibraryAppLogicImportMelodeckDatabaseAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicImportMelodeckDatabaseAsync", rows};
};

CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync::CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync(
    CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The requests that have a result are closed with TSL_DEFINE_REQUEST; this message is asynchronous
// and has none, so it uses the plain message macro.
TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync, "{583ED8AF-7427-42A7-BC5A-CA3193CDF34A}")
