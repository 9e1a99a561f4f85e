/*
 * Lays out a media-info request and its result for the bag and for scripts, and defines their
 * constructor and accessors. The request carries one media ID; the answering side fills the result
 * through its setters and the asker reads it through the getters. Each layout ties fields to keys
 * and types to fields. Both descriptors take BagAnyType and the accessors are the plain kind, so
 * the type number limits neither the bag nor a getter or setter.
 */
#include "TarselMessageConversionTrackQueryMediaInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryMediaInfo)
{
    // Keys count per message, not across messages: the result below starts at 10 again for a
    // different field.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaID),
    };
    // The row ties MediaID to type 1 for scripts; BagAnyType lets it travel in the bag whatever
    // the type.
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryMediaInfo", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageConversionTrackQueryMediaInfoResult)
{
    // Both ends of a bag must agree on these keys, so a new field takes a free number, 18 being
    // the next, and leaves the others as they are.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumAudioStreams, 10),
        TSL_FIELD(NumVideoStreams, 11),
        TSL_FIELD(NumSubtitleStreams, 12),
        TSL_FIELD(Size, 13),
        TSL_FIELD(IsLocal, 14),
        TSL_FIELD(Duration, 15),
        TSL_FIELD(Format, 16),
        TSL_FIELD(Path, 17),
    };
    // One row with all eight fields: a type 1 result is complete for scripts, with no field
    // reserved for another type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumAudioStreams, NumVideoStreams, NumSubtitleStreams, Size, IsLocal, Duration, Format, Path),
    };
    static constexpr MessageDescriptor descriptor{
        "ConversionTrackQueryMediaInfoResultByType", fields, rows, BagAnyType};
};

// The type goes to the base class as given, and the enum parameter means that a bare number needs
// a cast to get here.
CTarselMessageConversionTrackQueryMediaInfo::CTarselMessageConversionTrackQueryMediaInfo(
    CTarselMessageConversionTrackQueryMediaInfoMessageType type, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryMediaInfo::GetMediaID() const, MediaID)

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryMediaInfo, "{138E3B36-AC7D-43EB-A031-2BA91CD593C5}")

TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetNumAudioStreams() const,
                 NumAudioStreams)
TSL_PLAIN_SETTER(
    void CTarselMessageConversionTrackQueryMediaInfoResult::SetNumAudioStreams(const long& NumAudioStreams),
    NumAudioStreams)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetNumVideoStreams() const,
                 NumVideoStreams)
TSL_PLAIN_SETTER(
    void CTarselMessageConversionTrackQueryMediaInfoResult::SetNumVideoStreams(const long& NumVideoStreams),
    NumVideoStreams)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetNumSubtitleStreams() const,
                 NumSubtitleStreams)
TSL_PLAIN_SETTER(
    void CTarselMessageConversionTrackQueryMediaInfoResult::SetNumSubtitleStreams(const long& NumSubtitleStreams),
    NumSubtitleStreams)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetSize() const, Size)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryMediaInfoResult::SetSize(const long& Size), Size)
TSL_PLAIN_GETTER(const bool& CTarselMessageConversionTrackQueryMediaInfoResult::GetIsLocal() const, IsLocal)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryMediaInfoResult::SetIsLocal(const bool& IsLocal), IsLocal)
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetDuration() const, Duration)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryMediaInfoResult::SetDuration(const long& Duration), Duration)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackQueryMediaInfoResult::GetFormat() const, Format)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryMediaInfoResult::SetFormat(const std::wstring& Format), Format)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackQueryMediaInfoResult::GetPath() const, Path)
TSL_PLAIN_SETTER(void CTarselMessageConversionTrackQueryMediaInfoResult::SetPath(const std::wstring& Path), Path)

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryMediaInfoResult, "{95E443CD-0556-469E-B807-25391DD256A0}")
