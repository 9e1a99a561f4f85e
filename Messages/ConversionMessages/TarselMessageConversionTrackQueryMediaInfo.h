// A track's numbers of audio, video and subtitle streams, its size, whether it is
// local, its duration, format and path.
// Every field travels in the bag whatever the type; scripts know type 1 only, and
// no accessor tests the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the request names its result as a template argument, while the result
// names the request in TSL_RESULT.
class CTarselMessageConversionTrackQueryMediaInfoResult;

// The template argument fixes which result class answers this request, so the two classes have to
// change together.
class TSL_API CTarselMessageConversionTrackQueryMediaInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionTrackQueryMediaInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionTrackQueryMediaInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageConversionTrackQueryMediaInfo)
    CTarselMessageConversionTrackQueryMediaInfo(CTarselMessageConversionTrackQueryMediaInfoMessageType type,
                                                long MediaID);

    long GetMediaID() const;

private:
    long m_MediaID = 0;
};

// The fields start as zero, false or empty. A zero stream count alone therefore does not tell a
// result that was never filled from a medium without such streams.
class TSL_API CTarselMessageConversionTrackQueryMediaInfoResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageConversionTrackQueryMediaInfoResult, CTarselMessageConversionTrackQueryMediaInfo)

    const long& GetNumAudioStreams() const;
    void SetNumAudioStreams(const long& NumAudioStreams);
    const long& GetNumVideoStreams() const;
    void SetNumVideoStreams(const long& NumVideoStreams);
    const long& GetNumSubtitleStreams() const;
    void SetNumSubtitleStreams(const long& NumSubtitleStreams);
    // Handed out by reference, like the other values here: copy it if it must outlive the result.
    const long& GetSize() const;
    void SetSize(const long& Size);
    const bool& GetIsLocal() const;
    void SetIsLocal(const bool& IsLocal);
    const long& GetDuration() const;
    void SetDuration(const long& Duration);
    const std::wstring& GetFormat() const;
    void SetFormat(const std::wstring& Format);
    const std::wstring& GetPath() const;
    void SetPath(const std::wstring& Path);

private:
    long m_NumAudioStreams = 0;
    long m_NumVideoStreams = 0;
    long m_NumSubtitleStreams = 0;
    // Where long has 32 bits, as on Windows, the largest value is 2,147,483,647, so the filling
    // side must use a unit that fits.
    long m_Size = 0;
    bool m_IsLocal = false;
    long m_Duration = 0;
    std::wstring m_Format;
    std::wstring m_Path;
};
