// View size: names a view; the result answers with its size.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Named early for the request's base class, which takes the result type as its template argument.
class CTarselMessageLibraryAppLogicGetViewSizeSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetViewSizeSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetViewSizeSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The fixed underlying type long makes the enum as wide as the long values the messages carry.
    enum CTarselMessageLibraryAppLogicGetViewSizeSyncMessageType : long { Type1 = 1 };

    // The view is a constructor argument and has no setter, so it is chosen when the request is
    // built.
    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetViewSizeSync)
    CTarselMessageLibraryAppLogicGetViewSizeSync(CTarselMessageLibraryAppLogicGetViewSizeSyncMessageType type,
                                                 long ViewID);

    long GetViewID() const;

private:
    long m_ViewID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetViewSizeSyncResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetViewSizeSyncResult, CTarselMessageLibraryAppLogicGetViewSizeSync)

    long GetSize() const;
    void SetSize(long Size);

private:
    // Stays 0 until SetSize is called, so 0 can also mean that no size was filled in.
    long m_Size = 0;
};
