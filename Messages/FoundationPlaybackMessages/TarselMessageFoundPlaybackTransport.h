// Transport request of the playback foundation: eight commands, of which type 4
// carries a seek position and type 5 a playback rate; the result answers type 6
// with a rate.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declares a synchronous transport request and the result that answers it. Three enums split the
// eight types by constructor: one for bare commands, one for a seek position and one for a rate.
// The result is declared first so that the request's base class can name it.
class CTarselMessageFoundPlaybackTransportResult;

class TSL_API CTarselMessageFoundPlaybackTransport
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackTransportResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackTransportMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type6 = 6,
        Type7 = 7,
        Type8 = 8
    };
    enum CTarselMessageFoundPlaybackTransportMisc1MessageType : long { Type4 = 4 };
    enum CTarselMessageFoundPlaybackTransportMisc2MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackTransport)
    explicit CTarselMessageFoundPlaybackTransport(CTarselMessageFoundPlaybackTransportMessageType type);
    CTarselMessageFoundPlaybackTransport(CTarselMessageFoundPlaybackTransportMisc1MessageType type, long SeekPos);
    // Keeping type 5 in its own enum matters because an int converts equally well to long and to
    // float: with an enum shared with type 4, a call passing an int would be ambiguous.
    CTarselMessageFoundPlaybackTransport(CTarselMessageFoundPlaybackTransportMisc2MessageType type, float Rate);

    long GetSeekPos() const;
    float GetRate() const;

private:
    // Stays zero unless the request is built as type 4, so the type has to be known before 0 is
    // taken as a position.
    long m_SeekPos = 0;
    float m_Rate = 0;
};

class TSL_API CTarselMessageFoundPlaybackTransportResult : public Tarsel::CTarselMessageResult,
                                                           public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackTransportResult, CTarselMessageFoundPlaybackTransport)

    float GetRate() const;
    void SetRate(float Rate);
    long GetCapabilities() const;
    void SetCapabilities(long Capabilities);

private:
    float m_Rate = 0;
    long m_Capabilities = 0;
};
