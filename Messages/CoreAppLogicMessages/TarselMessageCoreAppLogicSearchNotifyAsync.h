// Search notice: reports on a search by its identifier, with a view and a result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCoreAppLogicSearchNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                            public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCoreAppLogicSearchNotifyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicSearchNotifyAsync)
    CTarselMessageCoreAppLogicSearchNotifyAsync(CTarselMessageCoreAppLogicSearchNotifyAsyncMessageType type,
                                                long SearchID, long ViewID, long Result);

    long GetSearchID() const;
    long GetViewID() const;
    // The search's own result code: an ordinary field of this notice.
    long GetResult() const;

private:
    long m_SearchID = 0;
    long m_ViewID = 0;
    long m_Result = 0;
};
