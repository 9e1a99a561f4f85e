// Rendering notice of the playback foundation: a media location with its result,
// cookie and metering flag (types 1 and 2), a cookie alone (types 3 and 5), or a
// data text with a cookie (type 4).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageFoundPlaybackRenderingNotify : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackRenderingNotifyMessageType : long { Type1 = 1, Type2 = 2 };
    enum CTarselMessageFoundPlaybackRenderingNotifyMisc1MessageType : long { Type3 = 3, Type5 = 5 };
    enum CTarselMessageFoundPlaybackRenderingNotifyMisc2MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackRenderingNotify)
    CTarselMessageFoundPlaybackRenderingNotify(CTarselMessageFoundPlaybackRenderingNotifyMessageType type,
                                               std::wstring MediaLocation, long Result, long Cookie, bool Metering);
    CTarselMessageFoundPlaybackRenderingNotify(CTarselMessageFoundPlaybackRenderingNotifyMisc1MessageType type,
                                               long Cookie);
    CTarselMessageFoundPlaybackRenderingNotify(CTarselMessageFoundPlaybackRenderingNotifyMisc2MessageType type,
                                               std::wstring Data, long Cookie);

    std::wstring GetMediaLocation() const;
    long GetResult() const;
    std::wstring GetData() const;
    long GetCookie() const;
    bool GetMetering() const;

private:
    std::wstring m_MediaLocation;
    long m_Result = 0;  // the notice's own field, not a result code
    std::wstring m_Data;
    long m_Cookie = 0;
    bool m_Metering = false;
};
