// Asks the library to import the jukebox's database; carries nothing but its type.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync : public Tarsel::CTarselMessageAsync,
                                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync)
    explicit CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync(
        CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsyncMessageType type);
};
