// Video request: type 1 places the video in a rectangle, type 2 hands over a window
// handle, types 3 and 4 carry nothing but the type. The result answers with the
// result code and string alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessagePlaybackAppLogicVideoResult;

class TSL_API CTarselMessagePlaybackAppLogicVideo
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicVideoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePlaybackAppLogicVideoMessageType : long { Type1 = 1 };
    enum CTarselMessagePlaybackAppLogicVideoMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessagePlaybackAppLogicVideoMisc2MessageType : long { Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicVideo)
    CTarselMessagePlaybackAppLogicVideo(CTarselMessagePlaybackAppLogicVideoMessageType type, long X, long Y, long Width,
                                        long Height);
    CTarselMessagePlaybackAppLogicVideo(CTarselMessagePlaybackAppLogicVideoMisc1MessageType type, unsigned long Handle);
    explicit CTarselMessagePlaybackAppLogicVideo(CTarselMessagePlaybackAppLogicVideoMisc2MessageType type);

    long GetWidth() const;
    long GetHeight() const;
    long GetX() const;
    long GetY() const;
    unsigned long GetHandle() const;

private:
    long m_Width = 0;
    long m_Height = 0;
    long m_X = 0;
    long m_Y = 0;
    unsigned long m_Handle = 0;
};

class TSL_API CTarselMessagePlaybackAppLogicVideoResult : public Tarsel::CTarselMessageResult,
                                                          public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlaybackAppLogicVideoResult, CTarselMessagePlaybackAppLogicVideo)
};
