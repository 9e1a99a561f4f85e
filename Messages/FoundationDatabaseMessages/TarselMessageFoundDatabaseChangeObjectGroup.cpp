#include "TarselMessageFoundDatabaseChangeObjectGroup.h"

#include "Messages/framework/MessageDefinition.h"

using Request = CTarselMessageFoundDatabaseChangeObjectGroup;
using Result = CTarselMessageFoundDatabaseChangeObjectGroupResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeObjectGroup)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Title, 10),
        TSL_FIELD(Artist, 11),
        TSL_FIELD(Album, 12),
        TSL_FIELD(Genre, 13),
        TSL_FIELD(Duration, 14),
        TSL_FIELD(ImportDate, 15),
        TSL_FIELD(ReleaseDate, 16),
        TSL_FIELD(TrackNumber, 17),
        TSL_FIELD(CodecId, 18),
        TSL_FIELD(FormatId, 19),
        TSL_FIELD(BitRate, 20),
        TSL_FIELD(FilePath, 21),
        TSL_FIELD(CollectionId, 22),
        TSL_FIELD(RenditionStatus, 23),
        TSL_FIELD(ParentGroup, 24),
        TSL_FIELD(InsertPosition, 25),
        TSL_FIELD(ObjectIds, 26),
        TSL_FIELD(ChangeId, 27),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1),
                Title,
                Artist,
                Album,
                Genre,
                Duration,
                ImportDate,
                ReleaseDate,
                TrackNumber,
                CodecId,
                FormatId,
                BitRate,
                FilePath,
                CollectionId,
                RenditionStatus,
                ParentGroup,
                InsertPosition),
        TSL_ROW((2), ObjectIds, ChangeId),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeObjectGroup", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeObjectGroupResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ContentId, 10),
        TSL_FIELD(RenditionId, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ContentId, RenditionId),
        TSL_ROW((2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeObjectGroupResultByType", fields, rows};
};

Request::CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

Request::CTarselMessageFoundDatabaseChangeObjectGroup(
    CTarselMessageFoundDatabaseChangeObjectGroupMessageType type, std::vector<std::wstring> Title,
    std::vector<std::wstring> Artist, std::vector<std::wstring> Album, std::vector<std::wstring> Genre,
    std::vector<long> Duration, std::vector<std::wstring> ImportDate, std::vector<std::wstring> ReleaseDate,
    std::vector<long> TrackNumber, std::vector<long> CodecId, std::vector<std::wstring> FormatId,
    std::vector<long> BitRate, std::vector<std::wstring> FilePath, std::vector<long> CollectionId,
    std::vector<long> RenditionStatus, std::vector<long> ParentGroup, std::vector<long> InsertPosition)
    : Tarsel::CTarselMessageTypes(type), m_Title(std::move(Title)), m_Artist(std::move(Artist)),
      m_Album(std::move(Album)), m_Genre(std::move(Genre)), m_Duration(std::move(Duration)),
      m_ImportDate(std::move(ImportDate)), m_ReleaseDate(std::move(ReleaseDate)), m_TrackNumber(std::move(TrackNumber)),
      m_CodecId(std::move(CodecId)), m_FormatId(std::move(FormatId)), m_BitRate(std::move(BitRate)),
      m_FilePath(std::move(FilePath)), m_CollectionId(std::move(CollectionId)),
      m_RenditionStatus(std::move(RenditionStatus)), m_ParentGroup(std::move(ParentGroup)),
      m_InsertPosition(std::move(InsertPosition))
{
}

Request::CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType type,
                                                      long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ChangeId(ChangeId)
{
}

Request::CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType type,
                                                      std::vector<long> ObjectIds, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIds(std::move(ObjectIds)), m_ChangeId(ChangeId)
{
}

TSL_GETTER(const std::vector<std::wstring>& Request::GetTitle() const, Title)
TSL_PUSHER(void Request::PushTitle(const std::wstring& Title), Title, Title)
TSL_GETTER(const std::vector<std::wstring>& Request::GetArtist() const, Artist)
TSL_PUSHER(void Request::PushArtist(const std::wstring& Artist), Artist, Artist)
TSL_GETTER(const std::vector<std::wstring>& Request::GetAlbum() const, Album)
TSL_PUSHER(void Request::PushAlbum(const std::wstring& Album), Album, Album)
TSL_GETTER(const std::vector<std::wstring>& Request::GetGenre() const, Genre)
TSL_PUSHER(void Request::PushGenre(const std::wstring& Genre), Genre, Genre)
TSL_GETTER(const std::vector<long>& Request::GetDuration() const, Duration)
TSL_PUSHER(void Request::PushDuration(const long& Duration), Duration, Duration)
TSL_GETTER(const std::vector<std::wstring>& Request::GetImportDate() const, ImportDate)
TSL_PUSHER(void Request::PushImportDate(const std::wstring& ImportDate), ImportDate, ImportDate)
TSL_GETTER(const std::vector<std::wstring>& Request::GetReleaseDate() const, ReleaseDate)
TSL_PUSHER(void Request::PushReleaseDate(const std::wstring& ReleaseDate), ReleaseDate, ReleaseDate)
TSL_GETTER(const std::vector<long>& Request::GetTrackNumber() const, TrackNumber)
TSL_PUSHER(void Request::PushTrackNumber(const long& TrackNumber), TrackNumber, TrackNumber)
TSL_GETTER(const std::vector<long>& Request::GetCodecId() const, CodecId)
TSL_PUSHER(void Request::PushCodecId(const long& CodecId), CodecId, CodecId)
TSL_GETTER(const std::vector<std::wstring>& Request::GetFormatId() const, FormatId)
TSL_PUSHER(void Request::PushFormatId(const std::wstring& FormatId), FormatId, FormatId)
TSL_GETTER(const std::vector<long>& Request::GetBitRate() const, BitRate)
TSL_PUSHER(void Request::PushBitRate(const long& BitRate), BitRate, BitRate)
TSL_GETTER(const std::vector<std::wstring>& Request::GetFilePath() const, FilePath)
TSL_PUSHER(void Request::PushFilePath(const std::wstring& FilePath), FilePath, FilePath)
TSL_GETTER(const std::vector<long>& Request::GetCollectionId() const, CollectionId)
TSL_PUSHER(void Request::PushCollectionId(const long& CollectionId), CollectionId, CollectionId)
TSL_GETTER(const std::vector<long>& Request::GetRenditionStatus() const, RenditionStatus)
TSL_PUSHER(void Request::PushRenditionStatus(const long& RenditionStatus), RenditionStatus, RenditionStatus)
TSL_GETTER(const std::vector<long>& Request::GetParentGroup() const, ParentGroup)
TSL_PUSHER(void Request::PushParentGroup(const long& ParentGroup), ParentGroup, ParentGroup)
TSL_GETTER(const std::vector<long>& Request::GetInsertPosition() const, InsertPosition)
TSL_PUSHER(void Request::PushInsertPosition(const long& InsertPosition), InsertPosition, InsertPosition)
TSL_GETTER(const std::vector<long>& Request::GetObjectIds() const, ObjectIds)
TSL_PUSHER(void Request::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_GETTER(long Request::GetChangeId() const, ChangeId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseChangeObjectGroup, "{DF5CA395-CF15-43E9-8D8B-3B970B76B826}")

TSL_GETTER(const std::vector<long>& Result::GetContentId() const, ContentId)
TSL_SETTER(void Result::SetContentId(const std::vector<long>& ContentId), ContentId)
TSL_PUSHER(void Result::PushContentId(const long& ContentId), ContentId, ContentId)
TSL_GETTER(const std::vector<long>& Result::GetRenditionId() const, RenditionId)
TSL_SETTER(void Result::SetRenditionId(const std::vector<long>& RenditionId), RenditionId)
TSL_PUSHER(void Result::PushRenditionId(const long& RenditionId), RenditionId, RenditionId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseChangeObjectGroupResult, "{F2B55B6D-01AD-4207-8CD7-E6CE71CBF005}")
