// View deletion: names the view to delete; the result carries only the result
// code and string.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Needed before the request, whose base is a template over the result; the result in turn names
// the request in TSL_RESULT, so the two refer to each other.
class CTarselMessageLibraryAppLogicDeleteViewSyncResult;

class TSL_API CTarselMessageLibraryAppLogicDeleteViewSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicDeleteViewSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicDeleteViewSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicDeleteViewSync)
    CTarselMessageLibraryAppLogicDeleteViewSync(CTarselMessageLibraryAppLogicDeleteViewSyncMessageType type,
                                                long ViewID);

    long GetViewID() const;

private:
    // The class declares no setter for the id, so it comes in through the constructor above; the
    // initialiser gives 0 wherever a constructor does not set it.
    long m_ViewID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicDeleteViewSyncResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicDeleteViewSyncResult, CTarselMessageLibraryAppLogicDeleteViewSync)
};
