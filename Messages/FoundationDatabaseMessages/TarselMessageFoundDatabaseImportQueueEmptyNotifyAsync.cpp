/*
 * Defines a notice that carries no data, so its arrival with type 1 is the whole message.
 */
#include "TarselMessageFoundDatabaseImportQueueEmptyNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync)
{
    // The row is still listed, without fields, so that the layout names type 1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseImportQueueEmptyNotifyAsync", rows};
};

CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync::CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync(
    CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync, "{928A0FEB-9353-4068-B5C8-0B4E196EADE0}")
