#include "TarselMessageCDImportOptions.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportOptions)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ReadFromRegistry, 10),
        TSL_FIELD(Formats, 11),
        TSL_FIELD(Codecs, 12),
        TSL_FIELD(Bitrates, 13),
        TSL_FIELD(VbrQualityLevels, 14),
        TSL_FIELD(OutputDirectory, 15),
        TSL_FIELD(OutputPattern, 16),
        TSL_FIELD(Eject, 17),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ReadFromRegistry),
        TSL_ROW((2), Formats, Codecs, Bitrates, VbrQualityLevels),
        TSL_ROW((3), OutputDirectory),
        TSL_ROW((4), OutputPattern),
        TSL_ROW((5), Eject),
    };
    static constexpr MessageDescriptor descriptor{"CDImportOptions", fields, rows};
};

TSL_LAYOUT(CTarselMessageCDImportOptionsResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5))),
    };
    static constexpr MessageDescriptor descriptor{"CDImportOptionsResultByType", rows};
};

using Request = CTarselMessageCDImportOptions;

Request::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMessageType type, long ReadFromRegistry)
    : Tarsel::CTarselMessageTypes(type), m_ReadFromRegistry(ReadFromRegistry)
{
}

Request::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc1MessageType type, std::vector<long> Formats,
                                       std::vector<long> Codecs, std::vector<long> Bitrates,
                                       std::vector<long> VbrQualityLevels)
    : Tarsel::CTarselMessageTypes(type), m_Formats(std::move(Formats)), m_Codecs(std::move(Codecs)),
      m_Bitrates(std::move(Bitrates)), m_VbrQualityLevels(std::move(VbrQualityLevels))
{
}

Request::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

Request::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc2MessageType type, std::wstring OutputDirectory)
    : Tarsel::CTarselMessageTypes(type), m_OutputDirectory(std::move(OutputDirectory))
{
}

Request::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc3MessageType type, std::wstring OutputPattern)
    : Tarsel::CTarselMessageTypes(type), m_OutputPattern(std::move(OutputPattern))
{
}

Request::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc4MessageType type, bool Eject)
    : Tarsel::CTarselMessageTypes(type), m_Eject(Eject)
{
}

TSL_GETTER(long Request::GetReadFromRegistry() const, ReadFromRegistry)
TSL_GETTER(const std::vector<long>& Request::GetFormats() const, Formats)
TSL_PUSHER(void Request::PushFormats(const long& Format), Formats, Format)
TSL_GETTER(const std::vector<long>& Request::GetCodecs() const, Codecs)
TSL_PUSHER(void Request::PushCodecs(const long& Codec), Codecs, Codec)
TSL_GETTER(const std::vector<long>& Request::GetBitrates() const, Bitrates)
TSL_PUSHER(void Request::PushBitrates(const long& Bitrate), Bitrates, Bitrate)
TSL_GETTER(const std::vector<long>& Request::GetVbrQualityLevels() const, VbrQualityLevels)
TSL_PUSHER(void Request::PushVbrQualityLevels(const long& VbrQualityLevel), VbrQualityLevels, VbrQualityLevel)
TSL_GETTER(const std::wstring& Request::GetOutputDirectory() const, OutputDirectory)
TSL_GETTER(const std::wstring& Request::GetOutputPattern() const, OutputPattern)
TSL_GETTER(bool Request::GetEject() const, Eject)

TSL_DEFINE_REQUEST(CTarselMessageCDImportOptions, "{59B26C6A-F5D4-484B-9708-BB763B285285}")

TSL_DEFINE_MESSAGE(CTarselMessageCDImportOptionsResult, "{9AD0230B-77D7-450F-9718-BC1FB31D0E11}")
