#include "TarselMessageConversionTrackQueryMediaInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionTrackQueryMediaInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionTrackQueryMediaInfo", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageConversionTrackQueryMediaInfoResult)
{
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
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumAudioStreams, NumVideoStreams, NumSubtitleStreams, Size, IsLocal, Duration, Format, Path),
    };
    static constexpr MessageDescriptor descriptor{
        "ConversionTrackQueryMediaInfoResultByType", fields, rows, BagAnyType};
};

CTarselMessageConversionTrackQueryMediaInfo::CTarselMessageConversionTrackQueryMediaInfo(
    CTarselMessageConversionTrackQueryMediaInfoMessageType type, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageConversionTrackQueryMediaInfo::GetMediaID() const, MediaID)

TSL_DEFINE_REQUEST(CTarselMessageConversionTrackQueryMediaInfo, "{138E3B36-AC7D-43EB-A031-2BA91CD593C5}")

TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetNumAudioStreams() const,
                 NumAudioStreams)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetNumAudioStreams(const long& NumAudioStreams)
{
    m_NumAudioStreams = NumAudioStreams;
}
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetNumVideoStreams() const,
                 NumVideoStreams)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetNumVideoStreams(const long& NumVideoStreams)
{
    m_NumVideoStreams = NumVideoStreams;
}
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetNumSubtitleStreams() const,
                 NumSubtitleStreams)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetNumSubtitleStreams(const long& NumSubtitleStreams)
{
    m_NumSubtitleStreams = NumSubtitleStreams;
}
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetSize() const, Size)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetSize(const long& Size) { m_Size = Size; }
TSL_PLAIN_GETTER(const bool& CTarselMessageConversionTrackQueryMediaInfoResult::GetIsLocal() const, IsLocal)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetIsLocal(const bool& IsLocal) { m_IsLocal = IsLocal; }
TSL_PLAIN_GETTER(const long& CTarselMessageConversionTrackQueryMediaInfoResult::GetDuration() const, Duration)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetDuration(const long& Duration) { m_Duration = Duration; }
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackQueryMediaInfoResult::GetFormat() const, Format)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetFormat(const std::wstring& Format) { m_Format = Format; }
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageConversionTrackQueryMediaInfoResult::GetPath() const, Path)
void CTarselMessageConversionTrackQueryMediaInfoResult::SetPath(const std::wstring& Path) { m_Path = Path; }

TSL_DEFINE_MESSAGE(CTarselMessageConversionTrackQueryMediaInfoResult, "{95E443CD-0556-469E-B807-25391DD256A0}")
