/*
 * Describes the audio settings request and its result to the framework and defines their
 * constructors and accessors. The two classes have the same three fields, but their rows are
 * mirror images: where the request carries a value the result carries none, and the other way
 * round. A value thus travels one way for any type, in the request to set it or in the result to
 * report it.
 */
#include "TarselMessageFoundPlaybackAudioSettings.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackAudioSettings)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Volume, 10),
        TSL_FIELD(Pan, 11),
        TSL_FIELD(ChannelFormat, 12),
    };
    // Types 2, 4 and 6 only ask, so they share a row without fields.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Volume),
        TSL_ROW((2, 4, 6)),
        TSL_ROW((3), Pan),
        TSL_ROW((5), ChannelFormat),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackAudioSettings", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackAudioSettingsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Volume, 10),
        TSL_FIELD(Pan, 11),
        TSL_FIELD(ChannelFormat, 12),
    };
    // The request's rows turned round: type 1 sends Volume and gets no field back, type 2 sends
    // none and gets Volume. A further setting needs a pair of types and a row for each of them in
    // both tables.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 5)),
        TSL_ROW((2), Volume),
        TSL_ROW((4), Pan),
        TSL_ROW((6), ChannelFormat),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackAudioSettingsResultByType", fields, rows};
};

CTarselMessageFoundPlaybackAudioSettings::CTarselMessageFoundPlaybackAudioSettings(
    CTarselMessageFoundPlaybackAudioSettingsMessageType type, long Volume)
    : Tarsel::CTarselMessageTypes(type), m_Volume(Volume)
{
}

// One constructor does for the three queries; the number in type is all that tells which setting
// is wanted.
CTarselMessageFoundPlaybackAudioSettings::CTarselMessageFoundPlaybackAudioSettings(
    CTarselMessageFoundPlaybackAudioSettingsMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Volume, pan and channel format are each a single long, so the enum type is what brings this one
// to m_Pan and not to another member.
CTarselMessageFoundPlaybackAudioSettings::CTarselMessageFoundPlaybackAudioSettings(
    CTarselMessageFoundPlaybackAudioSettingsMisc2MessageType type, long Pan)
    : Tarsel::CTarselMessageTypes(type), m_Pan(Pan)
{
}

CTarselMessageFoundPlaybackAudioSettings::CTarselMessageFoundPlaybackAudioSettings(
    CTarselMessageFoundPlaybackAudioSettingsMisc3MessageType type, long ChannelFormat)
    : Tarsel::CTarselMessageTypes(type), m_ChannelFormat(ChannelFormat)
{
}

// On the request these getters serve the side that applies a setting; the sender of a query reads
// the getters of the same names on the result.
TSL_GETTER(long CTarselMessageFoundPlaybackAudioSettings::GetVolume() const, Volume)
TSL_GETTER(long CTarselMessageFoundPlaybackAudioSettings::GetPan() const, Pan)
TSL_GETTER(long CTarselMessageFoundPlaybackAudioSettings::GetChannelFormat() const, ChannelFormat)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackAudioSettings, "{24AFB53E-070D-4EF4-AFA2-279ECD6B4C86}")

TSL_GETTER(long CTarselMessageFoundPlaybackAudioSettingsResult::GetVolume() const, Volume)
TSL_SETTER(void CTarselMessageFoundPlaybackAudioSettingsResult::SetVolume(long Volume), Volume)
TSL_GETTER(long CTarselMessageFoundPlaybackAudioSettingsResult::GetPan() const, Pan)
TSL_SETTER(void CTarselMessageFoundPlaybackAudioSettingsResult::SetPan(long Pan), Pan)
TSL_GETTER(long CTarselMessageFoundPlaybackAudioSettingsResult::GetChannelFormat() const, ChannelFormat)
TSL_SETTER(void CTarselMessageFoundPlaybackAudioSettingsResult::SetChannelFormat(long ChannelFormat), ChannelFormat)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackAudioSettingsResult, "{7ACEB74A-190F-4D22-A9CD-D57D15893229}")
