/*
 * Describes a synchronous request and its result, neither of which has fields of its own: the
 * request holds just its type, and each class is paired with its own GUID.
 */
#include "TarselMessageLibraryAppLogicClearCacheSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicClearCacheSync)
{
    // The one row names type 1 and no fields; C++ has no zero-length arrays, so there is no field
    // table either.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicClearCacheSync", rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicClearCacheSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicClearCacheSyncResultByType", rows};
};

CTarselMessageLibraryAppLogicClearCacheSync::CTarselMessageLibraryAppLogicClearCacheSync(
    CTarselMessageLibraryAppLogicClearCacheSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicClearCacheSync, "{D5EEF42C-A38A-4B82-A448-29269899F1CF}")

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicClearCacheSyncResult, "{56F47BFA-8F0A-4A15-A757-F460F2D3AF95}")
