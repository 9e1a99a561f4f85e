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
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumAudioStreams, 10),
        TSL_FIELD(NumVideoStreams, 11),
        TSL_FIELD(NumSubtitleStreams, 12),
        TSL_FIELD(Size, 13),
        TSL_FIELD(IsLocal, 14),
        TSL_FIELD(Duration, 15),
        TSL_FIELD(Format, 16),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumAudioStreams, NumVideoStreams, NumSubtitleStreams, Size, IsLocal, Duration, Format),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryMediaInfoResultByType", fields, rows, BagAnyType};
};

CTarselMessageFoundPlaybackQueryMediaInfo::CTarselMessageFoundPlaybackQueryMediaInfo(
    CTarselMessageFoundPlaybackQueryMediaInfoMessageType type, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID)
{
}

long CTarselMessageFoundPlaybackQueryMediaInfo::GetMediaID() const { return m_MediaID; }

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQueryMediaInfo, "{381DA878-D7CD-4EAB-841C-FC26CF2DCB26}")

long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetNumAudioStreams() const { return m_NumAudioStreams; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetNumAudioStreams(long NumAudioStreams)
{
    m_NumAudioStreams = NumAudioStreams;
}
long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetNumVideoStreams() const { return m_NumVideoStreams; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetNumVideoStreams(long NumVideoStreams)
{
    m_NumVideoStreams = NumVideoStreams;
}
long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetNumSubtitleStreams() const { return m_NumSubtitleStreams; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetNumSubtitleStreams(long NumSubtitleStreams)
{
    m_NumSubtitleStreams = NumSubtitleStreams;
}
long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetSize() const { return m_Size; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetSize(long Size) { m_Size = Size; }
bool CTarselMessageFoundPlaybackQueryMediaInfoResult::GetIsLocal() const { return m_IsLocal; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetIsLocal(bool IsLocal) { m_IsLocal = IsLocal; }
long CTarselMessageFoundPlaybackQueryMediaInfoResult::GetDuration() const { return m_Duration; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetDuration(long Duration) { m_Duration = Duration; }
std::wstring CTarselMessageFoundPlaybackQueryMediaInfoResult::GetFormat() const { return m_Format; }
void CTarselMessageFoundPlaybackQueryMediaInfoResult::SetFormat(const std::wstring& Format) { m_Format = Format; }

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQueryMediaInfoResult, "{99F0C7E9-13D4-469A-8C9A-7CEE5FD6B8BE}")
