#include "TarselMessageFoundDrivesQueryInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundDrivesQueryInfo)
{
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
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((2, 3, 6, 7, 10, 11), DriveID),
        TSL_ROW((4), DriveType),
        TSL_ROW((5), MediaType),
        TSL_ROW((8), DriveID, TrackID, PropertyID, Value),
        TSL_ROW((9), DriveID, TrackIDs, PropertyIDs, Values),
    };
    static constexpr MessageDescriptor descriptor{"FoundDrivesQueryInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDrivesQueryInfoResult)
{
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
    static constexpr MessageDescriptor descriptor{"FoundDrivesQueryInfoResultByType", fields, rows};
};

using Request = CTarselMessageFoundDrivesQueryInfo;
using Result = CTarselMessageFoundDrivesQueryInfoResult;

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc1MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc2MessageType type, long DriveType)
    : Tarsel::CTarselMessageTypes(type), m_DriveType(DriveType)
{
}

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc3MessageType type, long MediaType)
    : Tarsel::CTarselMessageTypes(type), m_MediaType(MediaType)
{
}

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc4MessageType type, long DriveID,
                                            long TrackID, long PropertyID, std::wstring Value)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackID(TrackID), m_PropertyID(PropertyID),
      m_Value(std::move(Value))
{
}

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc5MessageType type, long DriveID,
                                            std::vector<long> TrackIDs, std::vector<long> PropertyIDs,
                                            std::vector<std::wstring> Values)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID), m_TrackIDs(std::move(TrackIDs)),
      m_PropertyIDs(std::move(PropertyIDs)), m_Values(std::move(Values))
{
}

Request::CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc5MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

TSL_GETTER(const long Request::GetDriveID() const, DriveID)
TSL_GETTER_W(const long Request::GetDriveTypeW() const, DriveType)
TSL_GETTER(const long Request::GetMediaType() const, MediaType)
TSL_GETTER(const long Request::GetTrackID() const, TrackID)
TSL_GETTER(const std::vector<long> Request::GetTrackIDs() const, TrackIDs)
TSL_PUSHER(void Request::PushTrackIDs(const long& TrackID), TrackIDs, TrackID)
TSL_GETTER(const long Request::GetPropertyID() const, PropertyID)
TSL_GETTER(const std::vector<long> Request::GetPropertyIDs() const, PropertyIDs)
TSL_PUSHER(void Request::PushPropertyIDs(const long& PropertyID), PropertyIDs, PropertyID)
TSL_GETTER(const std::wstring Request::GetValue() const, Value)
TSL_GETTER(const std::vector<std::wstring> Request::GetValues() const, Values)
TSL_PUSHER(void Request::PushValues(const std::wstring& Value), Values, Value)

TSL_DEFINE_REQUEST(CTarselMessageFoundDrivesQueryInfo, "{68181F7B-7BFD-453C-B61C-9AC63F581CF8}")

TSL_GETTER(std::vector<long>& Result::GetDriveIDs(), DriveIDs)
TSL_SETTER(void Result::SetDriveIDs(std::vector<long>& DriveIDs), DriveIDs)
TSL_PUSHER(void Result::PushDriveIDs(const long& DriveID), DriveIDs, DriveID)
TSL_GETTER(std::vector<long>& Result::GetDriveTypes(), DriveTypes)
TSL_SETTER(void Result::SetDriveTypes(std::vector<long>& DriveTypes), DriveTypes)
TSL_PUSHER(void Result::PushDriveTypes(const long& DriveType), DriveTypes, DriveType)
TSL_GETTER(std::vector<long>& Result::GetMediaTypes(), MediaTypes)
TSL_SETTER(void Result::SetMediaTypes(std::vector<long>& MediaTypes), MediaTypes)
TSL_PUSHER(void Result::PushMediaTypes(const long& MediaType), MediaTypes, MediaType)
TSL_GETTER(std::wstring Result::GetVendor(), Vendor)
TSL_SETTER(void Result::SetVendor(std::wstring Vendor), Vendor)
TSL_GETTER(std::wstring Result::GetProduct(), Product)
TSL_SETTER(void Result::SetProduct(std::wstring Product), Product)
TSL_GETTER(std::wstring Result::GetRevision(), Revision)
TSL_SETTER(void Result::SetRevision(std::wstring Revision), Revision)
TSL_GETTER(std::wstring Result::GetVendorSpecific(), VendorSpecific)
TSL_SETTER(void Result::SetVendorSpecific(std::wstring VendorSpecific), VendorSpecific)
TSL_GETTER(std::wstring Result::GetName(), Name)
TSL_SETTER(void Result::SetName(std::wstring Name), Name)
TSL_GETTER(bool Result::GetRemovable(), Removable)
TSL_SETTER(void Result::SetRemovable(bool Removable), Removable)
TSL_GETTER(long Result::GetCapacity(), Capacity)
TSL_SETTER(void Result::SetCapacity(long Capacity), Capacity)
TSL_GETTER(long Result::GetFree(), Free)
TSL_SETTER(void Result::SetFree(long Free), Free)
TSL_GETTER(std::wstring Result::GetAlbumTitle(), AlbumTitle)
TSL_SETTER(void Result::SetAlbumTitle(std::wstring AlbumTitle), AlbumTitle)
TSL_GETTER(std::wstring Result::GetAlbumArtist(), AlbumArtist)
TSL_SETTER(void Result::SetAlbumArtist(std::wstring AlbumArtist), AlbumArtist)
TSL_GETTER(long Result::GetNumTracks(), NumTracks)
TSL_SETTER(void Result::SetNumTracks(long NumTracks), NumTracks)
TSL_GETTER(std::vector<std::wstring> Result::GetTrackTitles(), TrackTitles)
TSL_SETTER(void Result::SetTrackTitles(std::vector<std::wstring> TrackTitles), TrackTitles)
TSL_PUSHER(void Result::PushTrackTitles(const std::wstring& TrackTitle), TrackTitles, TrackTitle)
TSL_GETTER(std::vector<std::wstring> Result::GetTrackArtists(), TrackArtists)
TSL_SETTER(void Result::SetTrackArtists(std::vector<std::wstring> TrackArtists), TrackArtists)
TSL_PUSHER(void Result::PushTrackArtists(const std::wstring& TrackArtist), TrackArtists, TrackArtist)
TSL_GETTER(std::vector<std::wstring> Result::GetTrackYears(), TrackYears)
TSL_SETTER(void Result::SetTrackYears(std::vector<std::wstring> TrackYears), TrackYears)
TSL_PUSHER(void Result::PushTrackYears(const std::wstring& TrackYear), TrackYears, TrackYear)
TSL_GETTER(std::vector<std::string> Result::GetTrackIds(), TrackIds)
TSL_SETTER(void Result::SetTrackIds(std::vector<std::string> TrackIds), TrackIds)
TSL_PUSHER(void Result::PushTrackIds(const std::string& TrackId), TrackIds, TrackId)
TSL_GETTER(std::wstring Result::GetAlbumGenre(), AlbumGenre)
TSL_SETTER(void Result::SetAlbumGenre(std::wstring AlbumGenre), AlbumGenre)
TSL_GETTER(std::wstring Result::GetAlbumYear(), AlbumYear)
TSL_SETTER(void Result::SetAlbumYear(std::wstring AlbumYear), AlbumYear)
TSL_GETTER(long Result::GetAlbumTitleSource(), AlbumTitleSource)
TSL_SETTER(void Result::SetAlbumTitleSource(long AlbumTitleSource), AlbumTitleSource)
TSL_GETTER(long Result::GetAlbumArtistSource(), AlbumArtistSource)
TSL_SETTER(void Result::SetAlbumArtistSource(long AlbumArtistSource), AlbumArtistSource)
TSL_GETTER(std::vector<long> Result::GetTrackTitlesSource(), TrackTitlesSource)
TSL_SETTER(void Result::SetTrackTitlesSource(std::vector<long> TrackTitlesSource), TrackTitlesSource)
TSL_PUSHER(void Result::PushTrackTitlesSource(const long& Source), TrackTitlesSource, Source)
TSL_GETTER(std::vector<long> Result::GetTrackArtistsSource(), TrackArtistsSource)
TSL_SETTER(void Result::SetTrackArtistsSource(std::vector<long> TrackArtistsSource), TrackArtistsSource)
TSL_PUSHER(void Result::PushTrackArtistsSource(const long& Source), TrackArtistsSource, Source)
TSL_GETTER(std::vector<long> Result::GetTrackYearsSource(), TrackYearsSource)
TSL_SETTER(void Result::SetTrackYearsSource(std::vector<long> TrackYearsSource), TrackYearsSource)
TSL_PUSHER(void Result::PushTrackYearsSource(const long& Source), TrackYearsSource, Source)
TSL_GETTER(std::vector<long> Result::GetTrackIdsSource(), TrackIdsSource)
TSL_SETTER(void Result::SetTrackIdsSource(std::vector<long> TrackIdsSource), TrackIdsSource)
TSL_PUSHER(void Result::PushTrackIdsSource(const long& Source), TrackIdsSource, Source)
TSL_GETTER(long Result::GetAlbumGenreSource(), AlbumGenreSource)
TSL_SETTER(void Result::SetAlbumGenreSource(long AlbumGenreSource), AlbumGenreSource)
TSL_GETTER(long Result::GetAlbumYearSource(), AlbumYearSource)
TSL_SETTER(void Result::SetAlbumYearSource(long AlbumYearSource), AlbumYearSource)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDrivesQueryInfoResult, "{DC715428-DCE8-467B-9AE6-1A4F04FD2AAF}")
