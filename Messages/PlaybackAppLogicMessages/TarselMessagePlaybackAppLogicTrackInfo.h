// Track information: 4200 asks for a duration; 4201 names a file and is answered
// with its title, artist, album, artwork and its format, file name, genre and
// release date; 4202 names one value and is answered with one text; 4203 names
// several values and is answered with a list of texts.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request uses the result as a template argument, and the result names the request in
// TSL_RESULT, so one of the two must be declared before the other is defined.
class CTarselMessagePlaybackAppLogicTrackInfoResult;

// The request half of the pair. The constructor chosen fixes both the type and the single value
// that goes with it; the other members keep their empty state.
class TSL_API CTarselMessagePlaybackAppLogicTrackInfo
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicTrackInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each payload shape has an enum of its own, so the compiler checks that type and value belong
    // together: Type4200 combined with a text matches no constructor and does not compile.
    enum CTarselMessagePlaybackAppLogicTrackInfoMessageType : long { Type4200 = 4200 };
    enum CTarselMessagePlaybackAppLogicTrackInfoMisc1MessageType : long { Type4202 = 4202 };
    enum CTarselMessagePlaybackAppLogicTrackInfoMisc2MessageType : long { Type4203 = 4203 };
    // The numbering of the enums does not follow the type numbers: this one holds 4201, while
    // Misc1 holds 4202. Go by the enumerator when picking a constructor.
    enum CTarselMessagePlaybackAppLogicTrackInfoMisc3MessageType : long { Type4201 = 4201 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicTrackInfo)
    explicit CTarselMessagePlaybackAppLogicTrackInfo(CTarselMessagePlaybackAppLogicTrackInfoMessageType type);
    CTarselMessagePlaybackAppLogicTrackInfo(CTarselMessagePlaybackAppLogicTrackInfoMisc1MessageType type,
                                            std::wstring ValueName);
    // Being explicit, it keeps a bare Type4203 from turning silently into a message where one is
    // expected.
    explicit CTarselMessagePlaybackAppLogicTrackInfo(CTarselMessagePlaybackAppLogicTrackInfoMisc2MessageType type);
    CTarselMessagePlaybackAppLogicTrackInfo(CTarselMessagePlaybackAppLogicTrackInfoMisc2MessageType type,
                                            std::vector<std::wstring> ValueNames);
    CTarselMessagePlaybackAppLogicTrackInfo(CTarselMessagePlaybackAppLogicTrackInfoMisc3MessageType type,
                                            std::wstring Filename);

    std::wstring GetValueName() const;
    std::vector<std::wstring> GetValueNames() const;
    // Takes one name per call despite the plural in its own name; a complete list goes through the
    // constructor instead.
    void PushValueNames(const std::wstring& ValueName);
    std::wstring GetFilename() const;

private:
    std::wstring m_ValueName;
    std::vector<std::wstring> m_ValueNames;
    std::wstring m_Filename;
};

// The answer half of the pair. No constructor written here takes track values, so whoever answers
// fills the fields through the setters, picking those that match the type: SetDuration for 4200,
// for instance, or SetStringValue for 4202.
class TSL_API CTarselMessagePlaybackAppLogicTrackInfoResult : public Tarsel::CTarselMessageResult,
                                                              public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlaybackAppLogicTrackInfoResult, CTarselMessagePlaybackAppLogicTrackInfo)

    long GetDuration() const;
    void SetDuration(long Duration);
    std::wstring GetStringValue() const;
    void SetStringValue(std::wstring StringValue);
    std::vector<std::wstring> GetStringValues() const;
    void SetStringValues(std::vector<std::wstring> StringValues);
    // Lets the 4203 answer grow one text at a time, where SetStringValues takes the complete list.
    void PushStringValues(const std::wstring& StringValue);
    std::wstring GetTitle() const;
    void SetTitle(std::wstring Title);
    std::wstring GetArtist() const;
    void SetArtist(std::wstring Artist);
    std::wstring GetAlbum() const;
    void SetAlbum(std::wstring Album);
    // The artwork is held as wide text, not as a byte buffer, and its format is kept apart in
    // ArtworkFormat, so both must be set for a 4201 answer.
    std::wstring GetArtwork() const;
    void SetArtwork(std::wstring Artwork);
    std::wstring GetFilename() const;
    void SetFilename(std::wstring Filename);
    std::wstring GetArtworkFormat() const;
    void SetArtworkFormat(std::wstring ArtworkFormat);
    std::wstring GetGenre() const;
    void SetGenre(std::wstring Genre);
    std::wstring GetReleaseDate() const;
    void SetReleaseDate(std::wstring ReleaseDate);

private:
    // Needs its initializer, because a long without one could hold an indeterminate value; the
    // strings and the vector start empty by themselves.
    long m_Duration = 0;
    std::wstring m_StringValue;
    std::vector<std::wstring> m_StringValues;
    std::wstring m_Title;
    std::wstring m_Artist;
    std::wstring m_Album;
    std::wstring m_Artwork;
    std::wstring m_Filename;
    std::wstring m_ArtworkFormat;
    std::wstring m_Genre;
    std::wstring m_ReleaseDate;
};
