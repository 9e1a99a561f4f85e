// Transport notice: 4300 reports a state, 4301 an outcome, 4302 the outcome for an
// object and its file. `Result` is the notice's own field, not a result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Each type is tied to one constructor, so a notice is complete once built; the class declares no
// setters of its own.
class TSL_API CTarselMessagePlaybackAppLogicTransportNotify : public Tarsel::CTarselMessageAsync,
                                                              public Tarsel::CTarselMessageTypes {
public:
    // The state and outcome constructors both take one long after the type. Separate enums keep
    // them apart, so 3 with Type4300 becomes the state and 3 with Type4301 the result.
    enum CTarselMessagePlaybackAppLogicTransportNotifyMessageType : long { Type4300 = 4300 };
    enum CTarselMessagePlaybackAppLogicTransportNotifyMisc1MessageType : long { Type4301 = 4301 };
    enum CTarselMessagePlaybackAppLogicTransportNotifyMisc2MessageType : long { Type4302 = 4302 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicTransportNotify)
    CTarselMessagePlaybackAppLogicTransportNotify(CTarselMessagePlaybackAppLogicTransportNotifyMessageType type,
                                                  long State);
    CTarselMessagePlaybackAppLogicTransportNotify(CTarselMessagePlaybackAppLogicTransportNotifyMisc1MessageType type,
                                                  long Result);
    CTarselMessagePlaybackAppLogicTransportNotify(CTarselMessagePlaybackAppLogicTransportNotifyMisc2MessageType type,
                                                  long ObjectID, std::wstring Filename, long Result);

    long GetState() const;
    std::wstring GetFilename() const;
    long GetObjectID() const;
    long GetResult() const;

private:
    long m_State = 0;
    std::wstring m_Filename;
    // Set by the 4302 constructor; the other two leave it at 0, so check the type before reading 0
    // as an object's number.
    long m_ObjectID = 0;
    long m_Result = 0;
};
