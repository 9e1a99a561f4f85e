// Media information: asks about a media item as a whole; the result answers with its stream
// counts, size, duration, whether it is local, and a format text.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Pairs a query that adds nothing but a media identifier to its type with a result of seven
// values. The request is complete once constructed; the result starts with defaults and is filled
// through its setters before it is read. Base classes supply the types on both sides and tie the
// result to the request.
class CTarselMessageFoundPlaybackQueryMediaInfoResult;

class TSL_API CTarselMessageFoundPlaybackQueryMediaInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackQueryMediaInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackQueryMediaInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackQueryMediaInfo)
    CTarselMessageFoundPlaybackQueryMediaInfo(CTarselMessageFoundPlaybackQueryMediaInfoMessageType type, long MediaID);

    long GetMediaID() const;

private:
    long m_MediaID = 0;
};

class TSL_API CTarselMessageFoundPlaybackQueryMediaInfoResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackQueryMediaInfoResult, CTarselMessageFoundPlaybackQueryMediaInfo)

    long GetNumAudioStreams() const;
    void SetNumAudioStreams(long NumAudioStreams);
    long GetNumVideoStreams() const;
    void SetNumVideoStreams(long NumVideoStreams);
    long GetNumSubtitleStreams() const;
    void SetNumSubtitleStreams(long NumSubtitleStreams);
    long GetSize() const;
    void SetSize(long Size);
    bool GetIsLocal() const;
    void SetIsLocal(bool IsLocal);
    long GetDuration() const;
    void SetDuration(long Duration);
    std::wstring GetFormat() const;
    void SetFormat(const std::wstring& Format);

private:
    long m_NumAudioStreams = 0;
    long m_NumVideoStreams = 0;
    long m_NumSubtitleStreams = 0;
    // Size and Duration are plain longs and the class fixes no unit for them, so both sides have
    // to agree on one.
    long m_Size = 0;
    // An unset flag reads the same as an item that is not local.
    bool m_IsLocal = false;
    long m_Duration = 0;
    std::wstring m_Format;
};
