// A notice that follows a transaction of the online music service's foundation:
// the transaction alone (types 1 to 3) or with its progress (type 4).
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFoundKIVTransactionNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                             public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundKIVTransactionNotifyAsyncMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };
    enum CTarselMessageFoundKIVTransactionNotifyAsyncMisc1MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundKIVTransactionNotifyAsync)
    CTarselMessageFoundKIVTransactionNotifyAsync(CTarselMessageFoundKIVTransactionNotifyAsyncMessageType type,
                                                 long TransID);
    CTarselMessageFoundKIVTransactionNotifyAsync(CTarselMessageFoundKIVTransactionNotifyAsyncMisc1MessageType type,
                                                 long TransID, long Progress);

    long GetTransID() const;
    long GetProgress() const;

private:
    long m_TransID = 0;
    long m_Progress = 0;
};
