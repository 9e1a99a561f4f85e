/*
 * Describes to the message framework how the subtitle query and its result are laid out, and
 * defines their constructor, accessors and identifiers. Each layout lists the fields, then the
 * fields used per type, then a descriptor tying both to a name. The accessors are of the plain
 * kind, which work whatever the message type.
 */
#include "TarselMessageFoundPlaybackQuerySubtitleInfo.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the stream index, then the media identifier, whatever the type; the
// script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQuerySubtitleInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(StreamIndex, 11),
    };
    // The row, not the field table, gives the bag order: stream index 2 and media 57 go out as 2,
    // then 57.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), StreamIndex, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQuerySubtitleInfo", fields, rows, BagAnyType};
};

// The bag carries the description whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQuerySubtitleInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Description, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Description),
    };
    static constexpr MessageDescriptor descriptor{
        "FoundPlaybackQuerySubtitleInfoResultByType", fields, rows, BagAnyType};
};

// The stream index comes before the media identifier, and both are long, so a swapped call
// compiles; the initialisers instead follow the order in which the members are declared.
CTarselMessageFoundPlaybackQuerySubtitleInfo::CTarselMessageFoundPlaybackQuerySubtitleInfo(
    CTarselMessageFoundPlaybackQuerySubtitleInfoMessageType type, long StreamIndex, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_StreamIndex(StreamIndex)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQuerySubtitleInfo::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQuerySubtitleInfo::GetStreamIndex() const, StreamIndex)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQuerySubtitleInfo, "{A0E8262C-6EC5-49C2-943B-B23FB7D5A14B}")

TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackQuerySubtitleInfoResult::GetDescription() const, Description)
TSL_PLAIN_SETTER(
    void CTarselMessageFoundPlaybackQuerySubtitleInfoResult::SetDescription(const std::wstring& Description),
    Description)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQuerySubtitleInfoResult, "{E5702134-310F-4CE7-A35E-8DFBA8A1171A}")
