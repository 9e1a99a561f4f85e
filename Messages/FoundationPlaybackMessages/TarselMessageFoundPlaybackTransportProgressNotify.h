// Transport progress notice of the playback foundation: a progress value and a cookie.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declares an asynchronous progress notice with a single type, whose two values are given at
// construction and afterwards read through getters.
class TSL_API CTarselMessageFoundPlaybackTransportProgressNotify : public Tarsel::CTarselMessageAsync,
                                                                   public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackTransportProgressNotifyMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackTransportProgressNotify)
    CTarselMessageFoundPlaybackTransportProgressNotify(
        CTarselMessageFoundPlaybackTransportProgressNotifyMessageType type, long Progress, long Cookie);

    long GetProgress() const;
    long GetCookie() const;

private:
    // Stored as given; the constructor applies no range to it.
    long m_Progress = 0;
    long m_Cookie = 0;
};
