// Import-queue notice: the database's import queue has run empty. No fields.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Asynchronous and without a result class, so a sender has no answer type to read.
class TSL_API CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                                       public Tarsel::CTarselMessageTypes {
public:
    // With a single value, the type distinguishes nothing yet; further kinds of notice would need
    // their own enumerators and rows.
    enum CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync)
    explicit CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync(
        CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsyncMessageType type);
};
