// Network settings of the playback foundation: the request sets the HTTP proxy
// (type 1) or the buffer size (type 2), or asks for the proxy (type 3) or the
// buffer size (type 4), which the result then carries.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Pairs a synchronous request with its result for two settings. Three enums, one per constructor,
// make the type and its argument agree at compile time: text for type 1, a number for type 2,
// nothing for types 3 and 4. The result is named ahead of its definition because the request's
// base takes it as a template argument.
class CTarselMessageFoundPlaybackNetworkSettingsResult;

class TSL_API CTarselMessageFoundPlaybackNetworkSettings
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackNetworkSettingsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackNetworkSettingsMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundPlaybackNetworkSettingsMisc1MessageType : long { Type2 = 2 };
    // These two share an enum because neither takes an argument.
    enum CTarselMessageFoundPlaybackNetworkSettingsMisc2MessageType : long { Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackNetworkSettings)
    CTarselMessageFoundPlaybackNetworkSettings(CTarselMessageFoundPlaybackNetworkSettingsMessageType type,
                                               std::wstring HttpProxy);
    CTarselMessageFoundPlaybackNetworkSettings(CTarselMessageFoundPlaybackNetworkSettingsMisc1MessageType type,
                                               long BufferSize);
    // The explicit keyword keeps a bare Type3 or Type4 from turning silently into a message where
    // one is expected.
    explicit CTarselMessageFoundPlaybackNetworkSettings(
        CTarselMessageFoundPlaybackNetworkSettingsMisc2MessageType type);

    std::wstring GetHttpProxy() const;
    long GetBufferSize() const;

private:
    std::wstring m_HttpProxy;
    // Also 0 when the type carries no size, so go by the type to tell an unset value from a size
    // of 0.
    long m_BufferSize = 0;
};

class TSL_API CTarselMessageFoundPlaybackNetworkSettingsResult : public Tarsel::CTarselMessageResult,
                                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackNetworkSettingsResult, CTarselMessageFoundPlaybackNetworkSettings)

    std::wstring GetHttpProxy() const;
    // Belongs to result type 3, while SetBufferSize belongs to type 4.
    void SetHttpProxy(const std::wstring& HttpProxy);
    long GetBufferSize() const;
    void SetBufferSize(long BufferSize);

private:
    std::wstring m_HttpProxy;
    long m_BufferSize = 0;
};
