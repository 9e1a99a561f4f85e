// Transport notice of the playback foundation: carries a cookie. Its status,
// position and rate travel only with copies of the notice.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFoundPlaybackTransportNotify : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackTransportNotifyMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackTransportNotify)
    CTarselMessageFoundPlaybackTransportNotify(CTarselMessageFoundPlaybackTransportNotifyMessageType type, long Cookie);

    long GetStatus() const;
    long GetPosition() const;
    float GetRate() const;
    long GetCookie() const;

private:
    // Nothing but a copy gives these a value; they start at zero.
    long m_Status = 0;
    long m_Position = 0;
    float m_Rate = 0;
    long m_Cookie = 0;
};
