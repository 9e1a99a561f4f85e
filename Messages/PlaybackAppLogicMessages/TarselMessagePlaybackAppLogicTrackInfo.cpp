/*
 * Defines a synchronous request about a track and the result that answers it. The type chosen at
 * construction selects a row in the request's table, and with it the one field, if any, that
 * belongs to the request. The result's table repeats the same type numbers to select the fields
 * that form the answer. Request values come in through the constructors and PushValueNames, result
 * values through the setters and PushStringValues.
 */
#include "TarselMessagePlaybackAppLogicTrackInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicTrackInfo)
{
    // Keys are local to one layout: Filename is 12 here but 17 in the result, where 12 is
    // StringValues. A key therefore means nothing without knowing which of the two messages it
    // came from.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ValueName, 10),
        TSL_FIELD(ValueNames, 11),
        TSL_FIELD(Filename, 12),
    };
    // Each of the four types has exactly one row. Row 4200 names no field, so that request
    // consists of its type alone, while 4201 brings Filename under key 12.
    static constexpr TypeRow rows[] = {
        TSL_ROW((4200)),
        TSL_ROW((4201), Filename),
        TSL_ROW((4202), ValueName),
        TSL_ROW((4203), ValueNames),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicTrackInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessagePlaybackAppLogicTrackInfoResult)
{
    // StringValue and StringValues are separate fields with keys 11 and 12, because the first is
    // one text and the second a list. No key from 10 to 20 is used twice.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Duration, 10),
        TSL_FIELD(StringValue, 11),
        TSL_FIELD(StringValues, 12),
        TSL_FIELD(Title, 13),
        TSL_FIELD(Artist, 14),
        TSL_FIELD(Album, 15),
        TSL_FIELD(Artwork, 16),
        TSL_FIELD(Filename, 17),
        TSL_FIELD(ArtworkFormat, 18),
        TSL_FIELD(Genre, 19),
        TSL_FIELD(ReleaseDate, 20),
    };
    // The rows follow the request's types one for one. A 4202 request naming one value is answered
    // in StringValue, key 11, and a 4203 request in StringValues, key 12. The eight fields of 4201
    // are keys 13 to 20, so no field is shared between two types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((4200), Duration),
        TSL_ROW((4201), Title, Artist, Album, Artwork, Filename, ArtworkFormat, Genre, ReleaseDate),
        TSL_ROW((4202), StringValue),
        TSL_ROW((4203), StringValues),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicTrackInfoResultByType", fields, rows};
};

// Type4200 is the sole enumerator of this enum, and its row has no field, so the name, the list
// and the file name all stay empty.
CTarselMessagePlaybackAppLogicTrackInfo::CTarselMessagePlaybackAppLogicTrackInfo(
    CTarselMessagePlaybackAppLogicTrackInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The enum type is what separates this overload from the Filename one, which also takes a wstring.
// Passing the text by value and moving it spares a copy when the caller hands over a temporary.
CTarselMessagePlaybackAppLogicTrackInfo::CTarselMessagePlaybackAppLogicTrackInfo(
    CTarselMessagePlaybackAppLogicTrackInfoMisc1MessageType type, std::wstring ValueName)
    : Tarsel::CTarselMessageTypes(type), m_ValueName(std::move(ValueName))
{
}

// Starts a 4203 request with an empty list, for callers that gather the names one at a time
// through PushValueNames.
CTarselMessagePlaybackAppLogicTrackInfo::CTarselMessagePlaybackAppLogicTrackInfo(
    CTarselMessagePlaybackAppLogicTrackInfoMisc2MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Takes the whole list at once for the same type, 4203. The vector is moved into the member, so
// its strings are not copied a second time.
CTarselMessagePlaybackAppLogicTrackInfo::CTarselMessagePlaybackAppLogicTrackInfo(
    CTarselMessagePlaybackAppLogicTrackInfoMisc2MessageType type, std::vector<std::wstring> ValueNames)
    : Tarsel::CTarselMessageTypes(type), m_ValueNames(std::move(ValueNames))
{
}

// Same shape as the ValueName overload: Type4201 sends the text to m_Filename, whereas Type4202
// would send it to m_ValueName.
CTarselMessagePlaybackAppLogicTrackInfo::CTarselMessagePlaybackAppLogicTrackInfo(
    CTarselMessagePlaybackAppLogicTrackInfoMisc3MessageType type, std::wstring Filename)
    : Tarsel::CTarselMessageTypes(type), m_Filename(std::move(Filename))
{
}

// The getters return by value, so a caller that changes the returned text or list changes its own
// object and not the message. Names have to be added through PushValueNames.
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfo::GetValueName() const, ValueName)
TSL_GETTER(std::vector<std::wstring> CTarselMessagePlaybackAppLogicTrackInfo::GetValueNames() const, ValueNames)
TSL_PUSHER(void CTarselMessagePlaybackAppLogicTrackInfo::PushValueNames(const std::wstring& ValueName), ValueNames,
           ValueName)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfo::GetFilename() const, Filename)

TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicTrackInfo, "{34D5EDF9-0CAD-4941-AA6F-E9E3124895AC}")

TSL_GETTER(long CTarselMessagePlaybackAppLogicTrackInfoResult::GetDuration() const, Duration)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetDuration(long Duration), Duration)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetStringValue() const, StringValue)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetStringValue(std::wstring StringValue), StringValue)
TSL_GETTER(std::vector<std::wstring> CTarselMessagePlaybackAppLogicTrackInfoResult::GetStringValues() const,
           StringValues)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetStringValues(std::vector<std::wstring> StringValues),
           StringValues)
TSL_PUSHER(void CTarselMessagePlaybackAppLogicTrackInfoResult::PushStringValues(const std::wstring& StringValue),
           StringValues, StringValue)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetTitle() const, Title)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetTitle(std::wstring Title), Title)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetArtist() const, Artist)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetArtist(std::wstring Artist), Artist)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetAlbum() const, Album)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetAlbum(std::wstring Album), Album)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetArtwork() const, Artwork)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetArtwork(std::wstring Artwork), Artwork)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetFilename() const, Filename)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetFilename(std::wstring Filename), Filename)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetArtworkFormat() const, ArtworkFormat)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetArtworkFormat(std::wstring ArtworkFormat),
           ArtworkFormat)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetGenre() const, Genre)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetGenre(std::wstring Genre), Genre)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTrackInfoResult::GetReleaseDate() const, ReleaseDate)
TSL_SETTER(void CTarselMessagePlaybackAppLogicTrackInfoResult::SetReleaseDate(std::wstring ReleaseDate), ReleaseDate)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicTrackInfoResult, "{94767A88-0075-416C-8541-702A3BF094B0}")
