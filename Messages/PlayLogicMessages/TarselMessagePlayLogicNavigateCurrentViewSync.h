// Navigation of the current view: asks the play logic to move through the view
// it plays from; the result answers with the object reached.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessagePlayLogicNavigateCurrentViewSyncResult;

class TSL_API CTarselMessagePlayLogicNavigateCurrentViewSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlayLogicNavigateCurrentViewSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePlayLogicNavigateCurrentViewSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePlayLogicNavigateCurrentViewSync)
    explicit CTarselMessagePlayLogicNavigateCurrentViewSync(
        CTarselMessagePlayLogicNavigateCurrentViewSyncMessageType type);
};

class TSL_API CTarselMessagePlayLogicNavigateCurrentViewSyncResult : public Tarsel::CTarselMessageResult,
                                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlayLogicNavigateCurrentViewSyncResult, CTarselMessagePlayLogicNavigateCurrentViewSync)

    long GetObjectID() const;
    void SetObjectID(long ObjectID);

private:
    long m_ObjectID = 0;
};
