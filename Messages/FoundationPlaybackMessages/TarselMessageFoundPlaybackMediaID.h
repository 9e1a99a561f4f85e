// Media identifier: type 1 asks for the identifier of a media location and is
// answered with it; type 2 carries an identifier and is answered with the result
// code alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageFoundPlaybackMediaIDResult;

class TSL_API CTarselMessageFoundPlaybackMediaID
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackMediaIDResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackMediaIDMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundPlaybackMediaIDMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackMediaID)
    CTarselMessageFoundPlaybackMediaID(CTarselMessageFoundPlaybackMediaIDMessageType type, std::wstring MediaLocation);
    CTarselMessageFoundPlaybackMediaID(CTarselMessageFoundPlaybackMediaIDMisc1MessageType type, long MediaID);

    std::wstring GetMediaLocation() const;
    long GetMediaID() const;

private:
    std::wstring m_MediaLocation;
    long m_MediaID = 0;
};

class TSL_API CTarselMessageFoundPlaybackMediaIDResult : public Tarsel::CTarselMessageResult,
                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackMediaIDResult, CTarselMessageFoundPlaybackMediaID)

    long GetMediaID() const;
    void SetMediaID(long MediaID);

private:
    long m_MediaID = 0;
};
