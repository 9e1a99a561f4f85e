/*
 * Defines the drive query and its result as tables plus short member definitions. Each layout
 * first numbers the fields of a message, then says row by row which fields go with which message
 * type, and a descriptor joins the two tables under a name. A request constructor stores the type
 * and the fields of that type's row; the answer uses the row with the same type number in the
 * result's layout. Members, table entries, rows and accessors share one set of names, so a field
 * added to the header also needs its entry, its row and its accessors here.
 */
#include "TarselMessageFoundDrivesQueryInfo.h"

#include "Messages/framework/MessageDefinition.h"

// Layout of the request. Each of the types 1 to 11 stands in exactly one row, so a new type needs
// both an enumerator in the header and a place in a row here.
TSL_LAYOUT(CTarselMessageFoundDrivesQueryInfo)
{
    // The numbers 10 to 18 are unique within this table only; the result's table starts at 10
    // again, so a number means something only together with its class. Single and list forms are
    // separate fields: TrackID is 13 and TrackIDs is 14, each with its own member.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
        TSL_FIELD(DriveType, 11),
        TSL_FIELD(MediaType, 12),
        TSL_FIELD(TrackID, 13),
        TSL_FIELD(TrackIDs, 14),
        TSL_FIELD(PropertyID, 15),
        TSL_FIELD(PropertyIDs, 16),
        TSL_FIELD(Value, 17),
        TSL_FIELD(Values, 18),
    };
    // The first argument of a row is the group of types, the rest are the fields those types use.
    // Type 1 uses none, and type 4 uses DriveType alone, so DriveID plays no part in it. The rows
    // of types 8 and 9 list their fields in the parameter order of the full constructors.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((2, 3, 6, 7, 10, 11), DriveID),
        TSL_ROW((4), DriveType),
        TSL_ROW((5), MediaType),
        TSL_ROW((8), DriveID, TrackID, PropertyID, Value),
        TSL_ROW((9), DriveID, TrackIDs, PropertyIDs, Values),
    };
    // Has to stay below the two tables, because the initialiser of a static member sees only names
    // the class has already declared.
    static constexpr MessageDescriptor descriptor{"FoundDrivesQueryInfo", fields, rows};
};

// Layout of the result. Its types repeat the request's numbers: a type 6 query, which carries just
// a drive, is answered with the eight album and track fields of row 6.
TSL_LAYOUT(CTarselMessageFoundDrivesQueryInfoResult)
{
    // The entries follow the order of the members in the header. Each album or track text has a
    // Source twin further down, but the distance is not constant, since NumTracks (23) has no
    // twin: AlbumTitle 21 goes with 30, nine apart, while TrackTitles 24 goes with 32, eight
    // apart.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveIDs, 10),
        TSL_FIELD(DriveTypes, 11),
        TSL_FIELD(MediaTypes, 12),
        TSL_FIELD(Vendor, 13),
        TSL_FIELD(Product, 14),
        TSL_FIELD(Revision, 15),
        TSL_FIELD(VendorSpecific, 16),
        TSL_FIELD(Name, 17),
        TSL_FIELD(Removable, 18),
        TSL_FIELD(Capacity, 19),
        TSL_FIELD(Free, 20),
        TSL_FIELD(AlbumTitle, 21),
        TSL_FIELD(AlbumArtist, 22),
        TSL_FIELD(NumTracks, 23),
        TSL_FIELD(TrackTitles, 24),
        TSL_FIELD(TrackArtists, 25),
        TSL_FIELD(TrackYears, 26),
        TSL_FIELD(TrackIds, 27),
        TSL_FIELD(AlbumGenre, 28),
        TSL_FIELD(AlbumYear, 29),
        TSL_FIELD(AlbumTitleSource, 30),
        TSL_FIELD(AlbumArtistSource, 31),
        TSL_FIELD(TrackTitlesSource, 32),
        TSL_FIELD(TrackArtistsSource, 33),
        TSL_FIELD(TrackYearsSource, 34),
        TSL_FIELD(TrackIdsSource, 35),
        TSL_FIELD(AlbumGenreSource, 36),
        TSL_FIELD(AlbumYearSource, 37),
    };
    // Type 3 carries NumTracks beside the volume data, so the track count is not part of the type
    // 6 answer that holds the track texts. Types 4 and 5 search by different criteria but both
    // answer with DriveIDs alone. The last row names types 8 to 11 without fields, so those
    // answers bring no data back.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DriveIDs, DriveTypes, MediaTypes),
        TSL_ROW((2), Vendor, Product, Revision, VendorSpecific),
        TSL_ROW((3), Name, Removable, Capacity, Free, NumTracks),
        TSL_ROW((4, 5), DriveIDs),
        TSL_ROW((6), AlbumTitle, AlbumArtist, AlbumGenre, AlbumYear, TrackTitles, TrackArtists, TrackYears, TrackIds),
        TSL_ROW((7),
                AlbumTitleSource,
                AlbumArtistSource,
                AlbumGenreSource,
                AlbumYearSource,
                TrackTitlesSource,
                TrackArtistsSource,
                TrackYearsSource,
                TrackIdsSource),
        TSL_ROW((TSL_TYPES(8, 11))),
    };
    // The name is text of its own, not derived from the class name: it ends in ResultByType, and
    // renaming the class would leave it unchanged.
    static constexpr MessageDescriptor descriptor{"FoundDrivesQueryInfoResultByType", fields, rows};
};

using FoundDrivesQueryInfo = CTarselMessageFoundDrivesQueryInfo;
using FoundDrivesQueryInfoResult = CTarselMessageFoundDrivesQueryInfoResult;

// Type 1 has no criterion to store, so every field keeps the zero or empty value it gets in the
// header.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// One constructor serves the six types that need just a drive. For example, (Type6, 3) gives a
// type 6 message with m_DriveID 3 and all other fields at their defaults.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc1MessageType type,
                                                         long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// This constructor and the next have the same shape, so the enum alone decides where the number
// goes: (Type4, 2) sets m_DriveType to 2, (Type5, 2) sets m_MediaType to 2, and m_DriveID stays 0
// in both.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc2MessageType type,
                                                         long DriveType)
    : Tarsel::CTarselMessageTypes(type), m_DriveType(DriveType)
{
}

// The type needs an enum separate from type 4's: with a shared one the two constructors would have
// the same signature, which does not compile.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc3MessageType type,
                                                         long MediaType)
    : Tarsel::CTarselMessageTypes(type), m_MediaType(MediaType)
{
}

// Fills the single fields only; the list members stay empty. Value is taken by value and moved
// into the member, so a caller that passes a temporary does not pay for a copy of the text.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc4MessageType type,
                                                         long DriveID, long TrackID, long PropertyID,
                                                         std::wstring Value)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_PropertyID(PropertyID),
      m_Value(std::move(Value))
{
}

// The lists are the plural of type 8's three fields and are moved in as given, without comparing
// their lengths. A caller that matches entries by position has to pass them equally long. The
// single members m_TrackID, m_PropertyID and m_Value are left at their defaults.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc5MessageType type,
                                                         long DriveID, std::vector<long> TrackIDs,
                                                         std::vector<long> PropertyIDs,
                                                         std::vector<std::wstring> Values)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackIDs(std::move(TrackIDs)),
      m_PropertyIDs(std::move(PropertyIDs)), m_Values(std::move(Values))
{
}

// Shares its enum with the constructor above, so the number of arguments picks the overload. Each
// Push accessor grows just its own list: after two rounds of PushTrackIDs, PushPropertyIDs and
// PushValues all three lists hold two entries, while a round that leaves one out puts them out of
// step.
FoundDrivesQueryInfo::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc5MessageType type,
                                                         long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// The list getters return by value, so take the list into a local before iterating: begin() and
// end() from two separate calls belong to different vectors. In a Unicode build the Windows
// headers define GetDriveType as a macro for GetDriveTypeW, so with those headers included both
// spellings reach the same getter.
TSL_GETTER(const long FoundDrivesQueryInfo::GetDriveID() const, DriveID)
TSL_GETTER_W(const long FoundDrivesQueryInfo::GetDriveTypeW() const, DriveType)
TSL_GETTER(const long FoundDrivesQueryInfo::GetMediaType() const, MediaType)
TSL_GETTER(const long FoundDrivesQueryInfo::GetTrackID() const, TrackID)
TSL_GETTER(const std::vector<long> FoundDrivesQueryInfo::GetTrackIDs() const, TrackIDs)
TSL_PUSHER(void FoundDrivesQueryInfo::PushTrackIDs(const long& TrackID), TrackIDs, TrackID)
TSL_GETTER(const long FoundDrivesQueryInfo::GetPropertyID() const, PropertyID)
TSL_GETTER(const std::vector<long> FoundDrivesQueryInfo::GetPropertyIDs() const, PropertyIDs)
TSL_PUSHER(void FoundDrivesQueryInfo::PushPropertyIDs(const long& PropertyID), PropertyIDs, PropertyID)
TSL_GETTER(const std::wstring FoundDrivesQueryInfo::GetValue() const, Value)
TSL_GETTER(const std::vector<std::wstring> FoundDrivesQueryInfo::GetValues() const, Values)
TSL_PUSHER(void FoundDrivesQueryInfo::PushValues(const std::wstring& Value), Values, Value)

TSL_DEFINE_REQUEST(CTarselMessageFoundDrivesQueryInfo, "{68181F7B-7BFD-453C-B61C-9AC63F581CF8}")

TSL_GETTER(std::vector<long>& FoundDrivesQueryInfoResult::GetDriveIDs(), DriveIDs)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetDriveIDs(std::vector<long>& DriveIDs), DriveIDs)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushDriveIDs(const long& DriveID), DriveIDs, DriveID)
TSL_GETTER(std::vector<long>& FoundDrivesQueryInfoResult::GetDriveTypes(), DriveTypes)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetDriveTypes(std::vector<long>& DriveTypes), DriveTypes)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushDriveTypes(const long& DriveType), DriveTypes, DriveType)
TSL_GETTER(std::vector<long>& FoundDrivesQueryInfoResult::GetMediaTypes(), MediaTypes)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetMediaTypes(std::vector<long>& MediaTypes), MediaTypes)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushMediaTypes(const long& MediaType), MediaTypes, MediaType)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetVendor(), Vendor)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetVendor(std::wstring Vendor), Vendor)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetProduct(), Product)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetProduct(std::wstring Product), Product)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetRevision(), Revision)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetRevision(std::wstring Revision), Revision)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetVendorSpecific(), VendorSpecific)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetVendorSpecific(std::wstring VendorSpecific), VendorSpecific)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetName(), Name)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetName(std::wstring Name), Name)
TSL_GETTER(bool FoundDrivesQueryInfoResult::GetRemovable(), Removable)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetRemovable(bool Removable), Removable)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetCapacity(), Capacity)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetCapacity(long Capacity), Capacity)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetFree(), Free)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetFree(long Free), Free)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetAlbumTitle(), AlbumTitle)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumTitle(std::wstring AlbumTitle), AlbumTitle)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetAlbumArtist(), AlbumArtist)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumArtist(std::wstring AlbumArtist), AlbumArtist)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetNumTracks(), NumTracks)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetNumTracks(long NumTracks), NumTracks)
TSL_GETTER(std::vector<std::wstring> FoundDrivesQueryInfoResult::GetTrackTitles(), TrackTitles)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackTitles(std::vector<std::wstring> TrackTitles), TrackTitles)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackTitles(const std::wstring& TrackTitle), TrackTitles, TrackTitle)
TSL_GETTER(std::vector<std::wstring> FoundDrivesQueryInfoResult::GetTrackArtists(), TrackArtists)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackArtists(std::vector<std::wstring> TrackArtists), TrackArtists)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackArtists(const std::wstring& TrackArtist), TrackArtists,
           TrackArtist)
TSL_GETTER(std::vector<std::wstring> FoundDrivesQueryInfoResult::GetTrackYears(), TrackYears)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackYears(std::vector<std::wstring> TrackYears), TrackYears)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackYears(const std::wstring& TrackYear), TrackYears, TrackYear)
TSL_GETTER(std::vector<std::string> FoundDrivesQueryInfoResult::GetTrackIds(), TrackIds)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackIds(std::vector<std::string> TrackIds), TrackIds)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackIds(const std::string& TrackId), TrackIds, TrackId)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetAlbumGenre(), AlbumGenre)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumGenre(std::wstring AlbumGenre), AlbumGenre)
TSL_GETTER(std::wstring FoundDrivesQueryInfoResult::GetAlbumYear(), AlbumYear)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumYear(std::wstring AlbumYear), AlbumYear)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetAlbumTitleSource(), AlbumTitleSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumTitleSource(long AlbumTitleSource), AlbumTitleSource)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetAlbumArtistSource(), AlbumArtistSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumArtistSource(long AlbumArtistSource), AlbumArtistSource)
TSL_GETTER(std::vector<long> FoundDrivesQueryInfoResult::GetTrackTitlesSource(), TrackTitlesSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackTitlesSource(std::vector<long> TrackTitlesSource),
           TrackTitlesSource)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackTitlesSource(const long& Source), TrackTitlesSource, Source)
TSL_GETTER(std::vector<long> FoundDrivesQueryInfoResult::GetTrackArtistsSource(), TrackArtistsSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackArtistsSource(std::vector<long> TrackArtistsSource),
           TrackArtistsSource)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackArtistsSource(const long& Source), TrackArtistsSource, Source)
TSL_GETTER(std::vector<long> FoundDrivesQueryInfoResult::GetTrackYearsSource(), TrackYearsSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackYearsSource(std::vector<long> TrackYearsSource), TrackYearsSource)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackYearsSource(const long& Source), TrackYearsSource, Source)
TSL_GETTER(std::vector<long> FoundDrivesQueryInfoResult::GetTrackIdsSource(), TrackIdsSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetTrackIdsSource(std::vector<long> TrackIdsSource), TrackIdsSource)
TSL_PUSHER(void FoundDrivesQueryInfoResult::PushTrackIdsSource(const long& Source), TrackIdsSource, Source)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetAlbumGenreSource(), AlbumGenreSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumGenreSource(long AlbumGenreSource), AlbumGenreSource)
TSL_GETTER(long FoundDrivesQueryInfoResult::GetAlbumYearSource(), AlbumYearSource)
TSL_SETTER(void FoundDrivesQueryInfoResult::SetAlbumYearSource(long AlbumYearSource), AlbumYearSource)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDrivesQueryInfoResult, "{DC715428-DCE8-467B-9AE6-1A4F04FD2AAF}")
