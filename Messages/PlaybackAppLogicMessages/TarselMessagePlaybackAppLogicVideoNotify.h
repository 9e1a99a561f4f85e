// Video notice: type 1 reports a size, type 2 a window handle. X and Y travel only
// with copies.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Unlike the video request, this is an asynchronous message and has no result class paired with
// it.
class TSL_API CTarselMessagePlaybackAppLogicVideoNotify : public Tarsel::CTarselMessageAsync,
                                                          public Tarsel::CTarselMessageTypes {
public:
    // Type1 must come with two numbers and Type2 with one, and the separate enums let the compiler
    // enforce that.
    enum CTarselMessagePlaybackAppLogicVideoNotifyMessageType : long { Type1 = 1 };
    enum CTarselMessagePlaybackAppLogicVideoNotifyMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicVideoNotify)
    CTarselMessagePlaybackAppLogicVideoNotify(CTarselMessagePlaybackAppLogicVideoNotifyMessageType type, long Width,
                                              long Height);
    CTarselMessagePlaybackAppLogicVideoNotify(CTarselMessagePlaybackAppLogicVideoNotifyMisc1MessageType type,
                                              unsigned long Handle);

    unsigned long GetHandle() const;
    long GetWidth() const;
    long GetHeight() const;
    long GetX() const;
    long GetY() const;

private:
    // Unsigned, unlike the other numbers in the class, and the same type as the handle in the
    // video request.
    unsigned long m_Handle = 0;
    // The initializers matter because each constructor written here sets only part of the members;
    // the rest would otherwise be indeterminate.
    long m_Width = 0;
    long m_Height = 0;
    long m_X = 0;
    long m_Y = 0;
};
