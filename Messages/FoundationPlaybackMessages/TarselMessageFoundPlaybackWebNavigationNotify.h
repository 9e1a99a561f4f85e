// Web-navigation notice of the playback foundation: a URL and a cookie.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageFoundPlaybackWebNavigationNotify : public Tarsel::CTarselMessageAsync,
                                                               public Tarsel::CTarselMessageTypes {
public:
    // With a single type there is one constructor, yet the enum still keeps a bare integer from
    // being passed as the type.
    enum CTarselMessageFoundPlaybackWebNavigationNotifyMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackWebNavigationNotify)
    CTarselMessageFoundPlaybackWebNavigationNotify(CTarselMessageFoundPlaybackWebNavigationNotifyMessageType type,
                                                   std::wstring URL, long Cookie);

    // Returns a string by value, so the caller's copy stays valid after the message is gone.
    std::wstring GetURL() const;
    long GetCookie() const;

private:
    std::wstring m_URL;
    // Starts at zero, so the number is defined even in a message that wasn't built through the
    // constructor with arguments.
    long m_Cookie = 0;
};
