// Audio settings of the playback foundation: an odd type sets the volume, the pan
// or the channel format; the even type above it asks for that setting, which the
// result then carries.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Must be known by name before the request, whose base takes it as the template argument.
class CTarselMessageFoundPlaybackAudioSettingsResult;

// Four enum types choose among four constructors. Three of these take one long, so the enum also
// says which setting the number is for: Type3 with 20 is a pan, Type5 with 20 a channel format.
class TSL_API CTarselMessageFoundPlaybackAudioSettings
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackAudioSettingsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackAudioSettingsMessageType : long { Type1 = 1 };
    // The queries share an enum because none of them takes an argument.
    enum CTarselMessageFoundPlaybackAudioSettingsMisc1MessageType : long { Type2 = 2, Type4 = 4, Type6 = 6 };
    enum CTarselMessageFoundPlaybackAudioSettingsMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageFoundPlaybackAudioSettingsMisc3MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackAudioSettings)
    CTarselMessageFoundPlaybackAudioSettings(CTarselMessageFoundPlaybackAudioSettingsMessageType type, long Volume);
    // Explicit, so that a bare enumerator such as Type2 does not turn into a message unasked.
    explicit CTarselMessageFoundPlaybackAudioSettings(CTarselMessageFoundPlaybackAudioSettingsMisc1MessageType type);
    CTarselMessageFoundPlaybackAudioSettings(CTarselMessageFoundPlaybackAudioSettingsMisc2MessageType type, long Pan);
    CTarselMessageFoundPlaybackAudioSettings(CTarselMessageFoundPlaybackAudioSettingsMisc3MessageType type,
                                             long ChannelFormat);

    long GetVolume() const;
    long GetPan() const;
    long GetChannelFormat() const;

private:
    long m_Volume = 0;
    long m_Pan = 0;
    long m_ChannelFormat = 0;
};

// Filled in for the queries. After type 1, 3 or 5 it has no field to offer, so the values read
// there say nothing about the setting.
class TSL_API CTarselMessageFoundPlaybackAudioSettingsResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackAudioSettingsResult, CTarselMessageFoundPlaybackAudioSettings)

    long GetVolume() const;
    // For the answer to type 2; SetPan goes with type 4 and SetChannelFormat with type 6.
    void SetVolume(long Volume);
    long GetPan() const;
    void SetPan(long Pan);
    long GetChannelFormat() const;
    void SetChannelFormat(long ChannelFormat);

private:
    // The fields start at 0, so a 0 may also mean that nobody set the value.
    long m_Volume = 0;
    long m_Pan = 0;
    long m_ChannelFormat = 0;
};
