// Transport command: thirteen command types from 4100; 4109 seeks to a position
// and 4110 sets the volume, the others carry nothing but the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessagePlaybackAppLogicTransport : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // Holds the eleven types without a payload. 4109 and 4110 are absent because their separate
    // enums force the caller to supply a value with them.
    enum CTarselMessagePlaybackAppLogicTransportMessageType : long {
        Type4100 = 4100,
        Type4101 = 4101,
        Type4102 = 4102,
        Type4103 = 4103,
        Type4104 = 4104,
        Type4105 = 4105,
        Type4106 = 4106,
        Type4107 = 4107,
        Type4108 = 4108,
        Type4111 = 4111,
        Type4112 = 4112
    };
    // A one-value enum makes the seek a distinct overload; within a single enum, the seek and
    // volume constructors would have the same signature.
    enum CTarselMessagePlaybackAppLogicTransportSeekMessageType : long { Type4109 = 4109 };
    enum CTarselMessagePlaybackAppLogicTransportVolumeMessageType : long { Type4110 = 4110 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicTransport)
    explicit CTarselMessagePlaybackAppLogicTransport(CTarselMessagePlaybackAppLogicTransportMessageType type);
    CTarselMessagePlaybackAppLogicTransport(CTarselMessagePlaybackAppLogicTransportSeekMessageType type, long SeekPos);
    CTarselMessagePlaybackAppLogicTransport(CTarselMessagePlaybackAppLogicTransportVolumeMessageType type, long Volume);

    long GetSeekPos() const;
    long GetVolume() const;

private:
    // Among the constructors written here, the seek one alone sets this. Since 0 is also a
    // possible argument, the type and not the value tells whether a seek was asked for.
    long m_SeekPos = 0;
    long m_Volume = 0;
};
