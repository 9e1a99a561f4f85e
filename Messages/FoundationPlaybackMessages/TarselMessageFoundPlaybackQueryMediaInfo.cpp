/*
 * Describes the packing of a query about a whole item: one identifier goes out, seven values come
 * back. BagAnyType in both descriptors frees the bag from the type, and the plain accessors match
 * that by not being bound to a row. Values go from the result's setters into its members, from
 * there into the bag in row order, and reach the asking side through the getters. A new value
 * needs a member, a field entry, a place in the row and an accessor pair.
 */
#include "TarselMessageFoundPlaybackQueryMediaInfo.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the media identifier whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQueryMediaInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaID),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryMediaInfo", fields, rows, BagAnyType};
};

// The bag carries every field whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessageFoundPlaybackQueryMediaInfoResult)
{
    // The numbers run from 10 to 16 without a gap or a repeat; a further field needs one not used
    // here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumAudioStreams, 10),
        TSL_FIELD(NumVideoStreams, 11),
        TSL_FIELD(NumSubtitleStreams, 12),
        TSL_FIELD(Size, 13),
        TSL_FIELD(IsLocal, 14),
        TSL_FIELD(Duration, 15),
        TSL_FIELD(Format, 16),
    };
    // Follows the field table's order, the three counts first and the format text last. IsLocal,
    // the one bool, stands between the longs Size and Duration, so a reader of the bag has to keep
    // to this order.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumAudioStreams, NumVideoStreams, NumSubtitleStreams, Size, IsLocal, Duration, Format),
    };
    // Even with one known type the row still matters: it gives the bag its list and order of
    // fields.
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryMediaInfoResultByType", fields, rows, BagAnyType};
};

// The identifier is stored as given, 0 and negative numbers included.
CTarselMessageFoundPlaybackQueryMediaInfo::CTarselMessageFoundPlaybackQueryMediaInfo(
    CTarselMessageFoundPlaybackQueryMediaInfoMessageType type, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMediaInfo::GetMediaID() const, MediaID)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQueryMediaInfo, "{381DA878-D7CD-4EAB-841C-FC26CF2DCB26}")

TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetNumAudioStreams() const, NumAudioStreams)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetNumAudioStreams(long NumAudioStreams),
                 NumAudioStreams)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetNumVideoStreams() const, NumVideoStreams)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetNumVideoStreams(long NumVideoStreams),
                 NumVideoStreams)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetNumSubtitleStreams() const,
                 NumSubtitleStreams)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetNumSubtitleStreams(long NumSubtitleStreams),
                 NumSubtitleStreams)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetSize() const, Size)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetSize(long Size), Size)
TSL_PLAIN_GETTER(bool CTarselMessageFoundPlaybackQueryMediaInfoResult::GetIsLocal() const, IsLocal)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetIsLocal(bool IsLocal), IsLocal)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetDuration() const, Duration)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetDuration(long Duration), Duration)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundPlaybackQueryMediaInfoResult::GetFormat() const, Format)
TSL_PLAIN_SETTER(void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetFormat(const std::wstring& Format), Format)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQueryMediaInfoResult, "{99F0C7E9-13D4-469A-8C9A-7CEE5FD6B8BE}")
