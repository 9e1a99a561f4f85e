// Tells of a user-interface interaction with a library object.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Derives from the asynchronous base, so unlike the synchronous requests it names no result class.
class TSL_API CTarselMessageLibraryAppLogicUIInteractionAsync : public Tarsel::CTarselMessageAsync,
                                                                public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicUIInteractionAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicUIInteractionAsync)
    CTarselMessageLibraryAppLogicUIInteractionAsync(CTarselMessageLibraryAppLogicUIInteractionAsyncMessageType type,
                                                    long ObjectID);

    long GetObjectID() const;

private:
    // Starts at 0 so that a constructor which does not set it leaves a defined value behind.
    long m_ObjectID = 0;
};
