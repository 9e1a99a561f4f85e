/*
 * Lays out and defines the request for content of a view and the result that returns it. The
 * request either names a range of rows or addresses one cell by row index and column name, and the
 * type value chosen at construction settles which. The result holds a table turned on its side:
 * one vector per column, with a track's values spread over the vectors at the same index. The
 * layout tables state which request fields and which result columns belong to each type, so they
 * have to agree with the constructors and with what the answering code fills in.
 */
#include "TarselMessageKivAppLogicServiceContent.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKivAppLogicServiceContent)
{
    // The names are those of the data members without their m_ prefix, each with a number that is
    // distinct within this table.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(viewID, 10),
        TSL_FIELD(startIndex, 11),
        TSL_FIELD(endIndex, 12),
        TSL_FIELD(RowIndex, 13),
        TSL_FIELD(ColumnName, 14),
        TSL_FIELD(ClientParam, 15),
        TSL_FIELD(ClientAction, 16),
    };
    // Types 1 and 2 ask with the same three fields and share a row, although their results differ
    // in columns. Type 3 keeps viewID but replaces the range by a single cell and two client
    // values.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), viewID, startIndex, endIndex),
        TSL_ROW((3), viewID, RowIndex, ColumnName, ClientParam, ClientAction),
    };
    static constexpr MessageDescriptor descriptor{"KivAppLogicServiceContent", fields, rows};
};

TSL_LAYOUT(CTarselMessageKivAppLogicServiceContentResult)
{
    // The numbers run from 10 to 21 in the order of the members in the class. They are written out
    // rather than derived from position, so moving a line here does not renumber a field.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Track, 10),
        TSL_FIELD(Artists, 11),
        TSL_FIELD(Albums, 12),
        TSL_FIELD(Genres, 13),
        TSL_FIELD(Ratings, 14),
        TSL_FIELD(TrackID, 15),
        TSL_FIELD(Price, 16),
        TSL_FIELD(Duration, 17),
        TSL_FIELD(Year, 18),
        TSL_FIELD(Advisory, 19),
        TSL_FIELD(Flag, 20),
        TSL_FIELD(BuyNow, 21),
    };
    // Type 1 returns all twelve columns. Type 2 returns seven, leaving out Price, Year, Advisory,
    // Flag and BuyNow, so its field numbers run 10 to 15 and then jump to 17 for Duration. Type 3
    // returns no columns.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Track, Artists, Albums, Genres, Ratings, TrackID, Price, Duration, Year, Advisory, Flag, BuyNow),
        TSL_ROW((2), Track, Artists, Albums, Genres, Ratings, TrackID, Duration),
        TSL_ROW((3)),
    };
    // The name is a string literal independent of the class name, so renaming the class leaves it
    // unchanged. It ends in ResultByType, whereas the request's descriptor bears the plain message
    // name.
    static constexpr MessageDescriptor descriptor{"KivAppLogicServiceContentResultByType", fields, rows};
};

// Serves both types 1 and 2, so the type value passed in is the one thing that distinguishes the
// two requests. The bounds are stored as given, and the cell members keep the zero and empty
// defaults from the class. For example, a type 1 request for rows 0 to 20 holds startIndex 0,
// endIndex 20 and RowIndex 0.
CTarselMessageKivAppLogicServiceContent::CTarselMessageKivAppLogicServiceContent(
    CTarselMessageKivAppLogicServiceContentMessageType type, std::wstring viewID, long startIndex, long endIndex)
    : Tarsel::CTarselMessageTypes(type), m_viewID(std::move(viewID)), m_startIndex(startIndex), m_endIndex(endIndex)
{
}

// Leaves startIndex and endIndex at 0, since a cell is addressed by RowIndex and ColumnName
// instead. ClientParam comes before ClientAction and both are long, so swapping them would compile
// unnoticed.
CTarselMessageKivAppLogicServiceContent::CTarselMessageKivAppLogicServiceContent(
    CTarselMessageKivAppLogicServiceContentMisc1MessageType type, std::wstring viewID, long RowIndex,
    std::wstring ColumnName, long ClientParam, long ClientAction)
    : Tarsel::CTarselMessageTypes(type), m_viewID(std::move(viewID)), m_RowIndex(RowIndex),
      m_ColumnName(std::move(ColumnName)), m_ClientParam(ClientParam), m_ClientAction(ClientAction)
{
}

// The view identifier answers under every type.
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageKivAppLogicServiceContent::GetviewID() const, viewID)
TSL_GETTER(long CTarselMessageKivAppLogicServiceContent::GetstartIndex() const, startIndex)
TSL_GETTER(long CTarselMessageKivAppLogicServiceContent::GetendIndex() const, endIndex)
TSL_GETTER(long CTarselMessageKivAppLogicServiceContent::GetRowIndex() const, RowIndex)
TSL_GETTER(const std::wstring& CTarselMessageKivAppLogicServiceContent::GetColumnName() const, ColumnName)
TSL_GETTER(long CTarselMessageKivAppLogicServiceContent::GetClientParam() const, ClientParam)
TSL_GETTER(long CTarselMessageKivAppLogicServiceContent::GetClientAction() const, ClientAction)

TSL_DEFINE_REQUEST(CTarselMessageKivAppLogicServiceContent, "{2761ADF9-5FBE-4CF0-A7F6-075CC30A2BB8}")

using KivAppLogicServiceContentResult = CTarselMessageKivAppLogicServiceContentResult;

// Each column has a getter, a setter that takes a whole vector and a pusher that takes one
// element. Code that builds the result track by track has to push to every column of the type: two
// tracks under type 2 mean two pushes on each of seven columns. A track without a value still
// needs an element, perhaps an empty one, or the later values in that column would move up to the
// wrong track. Ratings holds long values, the other columns hold strings.
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetTrack() const, Track)
TSL_SETTER(void KivAppLogicServiceContentResult::SetTrack(const std::vector<std::wstring>& Track), Track)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushTrack(const std::wstring& Element), Track, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetArtists() const, Artists)
TSL_SETTER(void KivAppLogicServiceContentResult::SetArtists(const std::vector<std::wstring>& Artists), Artists)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushArtists(const std::wstring& Element), Artists, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetAlbums() const, Albums)
TSL_SETTER(void KivAppLogicServiceContentResult::SetAlbums(const std::vector<std::wstring>& Albums), Albums)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushAlbums(const std::wstring& Element), Albums, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetGenres() const, Genres)
TSL_SETTER(void KivAppLogicServiceContentResult::SetGenres(const std::vector<std::wstring>& Genres), Genres)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushGenres(const std::wstring& Element), Genres, Element)
TSL_GETTER(const std::vector<long>& KivAppLogicServiceContentResult::GetRatings() const, Ratings)
TSL_SETTER(void KivAppLogicServiceContentResult::SetRatings(const std::vector<long>& Ratings), Ratings)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushRatings(const long& Element), Ratings, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetTrackID() const, TrackID)
TSL_SETTER(void KivAppLogicServiceContentResult::SetTrackID(const std::vector<std::wstring>& TrackID), TrackID)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushTrackID(const std::wstring& Element), TrackID, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetPrice() const, Price)
TSL_SETTER(void KivAppLogicServiceContentResult::SetPrice(const std::vector<std::wstring>& Price), Price)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushPrice(const std::wstring& Element), Price, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetDuration() const, Duration)
TSL_SETTER(void KivAppLogicServiceContentResult::SetDuration(const std::vector<std::wstring>& Duration), Duration)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushDuration(const std::wstring& Element), Duration, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetYear() const, Year)
TSL_SETTER(void KivAppLogicServiceContentResult::SetYear(const std::vector<std::wstring>& Year), Year)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushYear(const std::wstring& Element), Year, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetAdvisory() const, Advisory)
TSL_SETTER(void KivAppLogicServiceContentResult::SetAdvisory(const std::vector<std::wstring>& Advisory), Advisory)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushAdvisory(const std::wstring& Element), Advisory, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetFlag() const, Flag)
TSL_SETTER(void KivAppLogicServiceContentResult::SetFlag(const std::vector<std::wstring>& Flag), Flag)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushFlag(const std::wstring& Element), Flag, Element)
TSL_GETTER(const std::vector<std::wstring>& KivAppLogicServiceContentResult::GetBuyNow() const, BuyNow)
TSL_SETTER(void KivAppLogicServiceContentResult::SetBuyNow(const std::vector<std::wstring>& BuyNow), BuyNow)
TSL_PUSHER(void KivAppLogicServiceContentResult::PushBuyNow(const std::wstring& Element), BuyNow, Element)

TSL_DEFINE_MESSAGE(CTarselMessageKivAppLogicServiceContentResult, "{00000000-0000-0000-0000-000000000000}")
