/*
 * Lays out a request that can either write or read two settings, and the result that answers it.
 * The type decides the direction: types 1 and 2 put the value into the request and leave the
 * result without fields, while types 3 and 4 send no field and bring the value back in the result.
 * The two sets of rows mirror each other and have to change together.
 */
#include "TarselMessageFoundPlaybackNetworkSettings.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackNetworkSettings)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(HttpProxy, 10),
        TSL_FIELD(BufferSize, 11),
    };
    // Types 3 and 4 carry no field; the type number itself says which setting is wanted.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), HttpProxy),
        TSL_ROW((2), BufferSize),
        TSL_ROW((3, 4)),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackNetworkSettings", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackNetworkSettingsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(HttpProxy, 10),
        TSL_FIELD(BufferSize, 11),
    };
    // For a request of type 4 the matching row here holds BufferSize, so the answering side fills
    // that member and leaves the proxy alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
        TSL_ROW((3), HttpProxy),
        TSL_ROW((4), BufferSize),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackNetworkSettingsResultByType", fields, rows};
};

CTarselMessageFoundPlaybackNetworkSettings::CTarselMessageFoundPlaybackNetworkSettings(
    CTarselMessageFoundPlaybackNetworkSettingsMessageType type, std::wstring HttpProxy)
    : Tarsel::CTarselMessageTypes(type), m_HttpProxy(std::move(HttpProxy))
{
}

CTarselMessageFoundPlaybackNetworkSettings::CTarselMessageFoundPlaybackNetworkSettings(
    CTarselMessageFoundPlaybackNetworkSettingsMisc1MessageType type, long BufferSize)
    : Tarsel::CTarselMessageTypes(type), m_BufferSize(BufferSize)
{
}

// Both members keep their defaults, an empty proxy and a size of 0, as the row of types 3 and 4
// lists neither.
CTarselMessageFoundPlaybackNetworkSettings::CTarselMessageFoundPlaybackNetworkSettings(
    CTarselMessageFoundPlaybackNetworkSettingsMisc2MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Bound to the type: HttpProxy belongs to type 1 here but to type 3 in the result.
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackNetworkSettings::GetHttpProxy() const, HttpProxy)
TSL_GETTER(long CTarselMessageFoundPlaybackNetworkSettings::GetBufferSize() const, BufferSize)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackNetworkSettings, "{8575EAA0-FA34-4F8D-961C-6E5E7BCF8D14}")

TSL_GETTER(std::wstring CTarselMessageFoundPlaybackNetworkSettingsResult::GetHttpProxy() const, HttpProxy)
TSL_SETTER(void CTarselMessageFoundPlaybackNetworkSettingsResult::SetHttpProxy(const std::wstring& HttpProxy),
           HttpProxy)
TSL_GETTER(long CTarselMessageFoundPlaybackNetworkSettingsResult::GetBufferSize() const, BufferSize)
TSL_SETTER(void CTarselMessageFoundPlaybackNetworkSettingsResult::SetBufferSize(long BufferSize), BufferSize)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackNetworkSettingsResult, "{DEE24736-4ACC-41DA-8CEF-673D4107CEFE}")
