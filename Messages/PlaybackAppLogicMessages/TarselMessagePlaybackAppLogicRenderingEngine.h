// Rendering engine: hands a URL to the rendering engine.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessagePlaybackAppLogicRenderingEngine : public Tarsel::CTarselMessageAsync,
                                                              public Tarsel::CTarselMessageTypes {
public:
    // With its fixed underlying type this enum still takes no implicit conversion from a plain
    // long, so a caller holding a raw 4000 must cast it before building the message.
    enum CTarselMessagePlaybackAppLogicRenderingEngineMessageType : long { Type4000 = 4000, Type4001 = 4001 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicRenderingEngine)
    CTarselMessagePlaybackAppLogicRenderingEngine(CTarselMessagePlaybackAppLogicRenderingEngineMessageType type,
                                                  std::wstring URL);

    std::wstring GetURL() const;

private:
    // Moved in from the constructor's by-value parameter, so it shares no storage with the
    // caller's string.
    std::wstring m_URL;
};
