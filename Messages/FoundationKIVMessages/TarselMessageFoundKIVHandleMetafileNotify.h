// Hands a metafile, as text, over within a transaction of the online music
// service's foundation.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageFoundKIVHandleMetafileNotify : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundKIVHandleMetafileNotifyMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundKIVHandleMetafileNotify)
    CTarselMessageFoundKIVHandleMetafileNotify(CTarselMessageFoundKIVHandleMetafileNotifyMessageType type, long TransID,
                                               std::wstring Metafile);

    long GetTransID() const;
    std::wstring GetMetafile() const;

private:
    long m_TransID = 0;
    std::wstring m_Metafile;
};
