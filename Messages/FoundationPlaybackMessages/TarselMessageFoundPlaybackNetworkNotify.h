// Network notice of the playback foundation: a cookie, and with type 3 a progress value.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Carries a cookie without a reply, as its base is the asynchronous message. Two separate enums
// pick the constructor, so the compiler ties type 3 to a progress argument and the other types to
// the cookie alone.
class TSL_API CTarselMessageFoundPlaybackNetworkNotify : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackNetworkNotifyMessageType : long { Type1 = 1, Type2 = 2, Type4 = 4 };
    enum CTarselMessageFoundPlaybackNetworkNotifyMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackNetworkNotify)
    CTarselMessageFoundPlaybackNetworkNotify(CTarselMessageFoundPlaybackNetworkNotifyMessageType type, long Cookie);
    // Both values are long, so swapped arguments still compile: progress comes first.
    CTarselMessageFoundPlaybackNetworkNotify(CTarselMessageFoundPlaybackNetworkNotifyMisc1MessageType type,
                                             long Progress, long Cookie);

    long GetProgress() const;
    long GetCookie() const;

private:
    // Stays 0 for types 1, 2 and 4, whose constructor does not set it.
    long m_Progress = 0;
    long m_Cookie = 0;
};
