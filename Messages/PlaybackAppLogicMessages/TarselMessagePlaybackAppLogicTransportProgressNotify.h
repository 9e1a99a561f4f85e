// Transport progress notice.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessagePlaybackAppLogicTransportProgressNotify : public Tarsel::CTarselMessageAsync,
                                                                      public Tarsel::CTarselMessageTypes {
public:
    // A single type still gets an enum, so the first argument cannot be confused with the
    // progress: passing two plain numbers does not compile.
    enum CTarselMessagePlaybackAppLogicTransportProgressNotifyMessageType : long { Type4400 = 4400 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicTransportProgressNotify)
    CTarselMessagePlaybackAppLogicTransportProgressNotify(
        CTarselMessagePlaybackAppLogicTransportProgressNotifyMessageType type, long Progress);

    long GetProgress() const;

private:
    // Starts at 0, which is also a possible progress value.
    long m_Progress = 0;
};
