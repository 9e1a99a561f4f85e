// A command on one of the online music service's content views: the view's
// identifier with a track count (type 1) or without (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageKivAppLogicServiceContentCommand : public Tarsel::CTarselMessageAsync,
                                                               public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageKivAppLogicServiceContentCommandMessageType : long { Type1 = 1 };
    enum CTarselMessageKivAppLogicServiceContentCommandMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageKivAppLogicServiceContentCommand)
    CTarselMessageKivAppLogicServiceContentCommand(CTarselMessageKivAppLogicServiceContentCommandMessageType type,
                                                   long numTrack, std::wstring viewID);
    CTarselMessageKivAppLogicServiceContentCommand(CTarselMessageKivAppLogicServiceContentCommandMisc1MessageType type,
                                                   std::wstring viewID);

    long GetnumTrack() const;
    const std::wstring& GetviewID() const;

private:
    long m_numTrack = 0;
    std::wstring m_viewID;
};
