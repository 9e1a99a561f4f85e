// Rendering command of the playback foundation: a media location (type 1) or a
// station URL (type 2), each with a cookie.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declares an asynchronous rendering command that is built complete and has no setters here. Its
// two constructors take the same text and number, so the enum type of the first argument is what
// tells them apart.
class TSL_API CTarselMessageFoundPlaybackRenderingAsync : public Tarsel::CTarselMessageAsync,
                                                          public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackRenderingAsyncMessageType : long { Type1 = 1 };
    // A separate enum, not a second value of the one above: merging them would give both
    // constructors the same signature.
    enum CTarselMessageFoundPlaybackRenderingAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackRenderingAsync)
    CTarselMessageFoundPlaybackRenderingAsync(CTarselMessageFoundPlaybackRenderingAsyncMessageType type,
                                              std::wstring MediaLocation, long Cookie);
    CTarselMessageFoundPlaybackRenderingAsync(CTarselMessageFoundPlaybackRenderingAsyncMisc1MessageType type,
                                              std::wstring StationURL, long Cookie);

    std::wstring GetMediaLocation() const;
    std::wstring GetStationURL() const;
    long GetCookie() const;

private:
    std::wstring m_MediaLocation;
    // Empty in a command built as type 1, as the media location is in one built as type 2.
    std::wstring m_StationURL;
    long m_Cookie = 0;
};
