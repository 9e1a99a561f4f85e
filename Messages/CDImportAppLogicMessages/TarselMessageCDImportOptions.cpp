/*
 * Describes the message that passes CD-import settings on, and its answer. Each of the five types
 * carries one group of settings: the registry switch, the encoding lists, the output directory,
 * the output pattern or the eject flag. A constructor stores the group that fits its type, and the
 * type-dependent getters read it back. The answer covers the same five types but adds no fields,
 * so changing all settings takes one message per group.
 */
#include "TarselMessageCDImportOptions.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportOptions)
{
    // Four of these fields are lists that travel together in type 2; the other four each have a
    // type of their own.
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
    // VbrQualityLevels is a regular payload field here, with a number and a place in row 2, while
    // in CDImportInfo it is copy-only.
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
    // One empty row covers types 1 to 5, so a sixth request type would need this range widened as
    // well.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5))),
    };
    static constexpr MessageDescriptor descriptor{"CDImportOptionsResultByType", rows};
};

using CDImportOptions = CTarselMessageCDImportOptions;

// The value is kept as a long, not reduced to a bool, so numbers other than 0 and 1 are preserved.
CDImportOptions::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMessageType type, long ReadFromRegistry)
    : Tarsel::CTarselMessageTypes(type), m_ReadFromRegistry(ReadFromRegistry)
{
}

// All four lists are taken by value and moved into place, so vectors passed as temporaries are not
// copied element by element. They share one element type, so their order matters: formats, codecs,
// bitrates, then quality levels.
CDImportOptions::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc1MessageType type,
                                               std::vector<long> Formats, std::vector<long> Codecs,
                                               std::vector<long> Bitrates, std::vector<long> VbrQualityLevels)
    : Tarsel::CTarselMessageTypes(type), m_Formats(std::move(Formats)), m_Codecs(std::move(Codecs)),
      m_Bitrates(std::move(Bitrates)), m_VbrQualityLevels(std::move(VbrQualityLevels))
{
}

// Starts the same kind of message with empty lists, for callers that fill them through the Push
// methods.
CDImportOptions::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// This constructor and the next both take one string, so the enum of the type decides whether it
// is stored as the directory or the pattern.
CDImportOptions::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc2MessageType type,
                                               std::wstring OutputDirectory)
    : Tarsel::CTarselMessageTypes(type), m_OutputDirectory(std::move(OutputDirectory))
{
}

CDImportOptions::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc3MessageType type,
                                               std::wstring OutputPattern)
    : Tarsel::CTarselMessageTypes(type), m_OutputPattern(std::move(OutputPattern))
{
}

CDImportOptions::CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc4MessageType type, bool Eject)
    : Tarsel::CTarselMessageTypes(type), m_Eject(Eject)
{
}

// Each getter belongs to one type's row: GetEject goes with type 5, for example. Only the four
// lists have Push methods; the single values are fixed at construction.
TSL_GETTER(long CDImportOptions::GetReadFromRegistry() const, ReadFromRegistry)
TSL_GETTER(const std::vector<long>& CDImportOptions::GetFormats() const, Formats)
TSL_PUSHER(void CDImportOptions::PushFormats(const long& Format), Formats, Format)
TSL_GETTER(const std::vector<long>& CDImportOptions::GetCodecs() const, Codecs)
TSL_PUSHER(void CDImportOptions::PushCodecs(const long& Codec), Codecs, Codec)
TSL_GETTER(const std::vector<long>& CDImportOptions::GetBitrates() const, Bitrates)
TSL_PUSHER(void CDImportOptions::PushBitrates(const long& Bitrate), Bitrates, Bitrate)
TSL_GETTER(const std::vector<long>& CDImportOptions::GetVbrQualityLevels() const, VbrQualityLevels)
TSL_PUSHER(void CDImportOptions::PushVbrQualityLevels(const long& VbrQualityLevel), VbrQualityLevels, VbrQualityLevel)
TSL_GETTER(const std::wstring& CDImportOptions::GetOutputDirectory() const, OutputDirectory)
TSL_GETTER(const std::wstring& CDImportOptions::GetOutputPattern() const, OutputPattern)
TSL_GETTER(bool CDImportOptions::GetEject() const, Eject)

TSL_DEFINE_REQUEST(CTarselMessageCDImportOptions, "{59B26C6A-F5D4-484B-9708-BB763B285285}")

TSL_DEFINE_MESSAGE(CTarselMessageCDImportOptionsResult, "{9AD0230B-77D7-450F-9718-BC1FB31D0E11}")
