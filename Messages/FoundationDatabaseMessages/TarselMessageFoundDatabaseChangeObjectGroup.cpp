/*
 * Defines a request that describes a group of objects as columns, or names the objects of a
 * change, together with its result. Layout tables number the fields of both messages and state
 * which of them belong to which message type; the constructors and accessors further down work on
 * the members those tables name. A request is built from a type and its values, or from less and
 * then filled through the Push methods. A new field has to be added in step to the class member,
 * the field table, a type row and the accessors.
 */
#include "TarselMessageFoundDatabaseChangeObjectGroup.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseChangeObjectGroup = CTarselMessageFoundDatabaseChangeObjectGroup;
using FoundDatabaseChangeObjectGroupResult = CTarselMessageFoundDatabaseChangeObjectGroupResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeObjectGroup)
{
    // Pairs each field with a number that is unique within this table, here 10 to 27 without a
    // gap. The numbers are local to one layout: Title is 10 here but 12 in the single-object
    // request, and ChangeId is 27 here but 31 there. The names are those of the members without
    // the m_ prefix.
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
    // Splits the fields by message type, with no overlap: type 1 has the sixteen property columns
    // numbered 10 to 25, type 2 has ObjectIds (26) and ChangeId (27). The rows refer to fields by
    // name, so the numbers are written in one place only. The type stands in parentheses of its
    // own to remain a single macro argument, even where it contains a comma.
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
    // Must follow the two tables, because its constant initialiser names them. The text is the
    // class name without its CTarselMessage prefix.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeObjectGroup", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeObjectGroupResult)
{
    // Numbering starts again at 10, independently of the request: 10 is ContentId here and Title
    // there.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ContentId, 10),
        TSL_FIELD(RenditionId, 11),
    };
    // Keyed by the same type numbers as the request. Type 2 has a row without fields: the type is
    // known to the layout, but no identifiers belong to it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ContentId, RenditionId),
        TSL_ROW((2)),
    };
    // Unlike the request's name, this one ends in ByType, so it cannot be derived from the class
    // name by the same rule.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeObjectGroupResultByType", fields, rows};
};

// Sets the type and leaves all sixteen columns empty. The caller then pushes the values object by
// object, adding one entry to each column per object so that the positions stay aligned.
FoundDatabaseChangeObjectGroup::CTarselMessageFoundDatabaseChangeObjectGroup(
    CTarselMessageFoundDatabaseChangeObjectGroupMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Takes complete columns. Position i in each vector belongs to object i: with Title {A, B} and
// Duration {180, 200}, the second object is B with 180 replaced by 200. The lengths are not
// compared here, so keeping them equal is up to the caller. Parameters are taken by value and
// moved, so a temporary costs no copy of its elements and a named vector costs one. Several
// neighbouring parameters have the same type, so swapped arguments would still compile.
FoundDatabaseChangeObjectGroup::CTarselMessageFoundDatabaseChangeObjectGroup(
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

// Leaves ObjectIds empty for later calls of PushObjectIds. ChangeId has to be given here, as the
// class has no setter for it.
FoundDatabaseChangeObjectGroup::CTarselMessageFoundDatabaseChangeObjectGroup(
    CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType type, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ChangeId(ChangeId)
{
}

// The complete form of type 2. (Type2, {4, 9}, 7) stores the objects 4 and 9 with change 7 and
// leaves the property columns of type 1 empty.
FoundDatabaseChangeObjectGroup::CTarselMessageFoundDatabaseChangeObjectGroup(
    CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType type, std::vector<long> ObjectIds, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIds(std::move(ObjectIds)), m_ChangeId(ChangeId)
{
}

// Each macro takes a whole method signature, then the field name without m_; a pusher also takes
// the name of its parameter. The two names are often equal but need not be: PushObjectIds names
// the field ObjectIds and the parameter ObjectId. A signature must not have a comma outside round
// brackets, because the preprocessor would split it there; angle brackets give no protection. The
// setters of the result take a whole vector, its pushers a single element.
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetTitle() const, Title)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushTitle(const std::wstring& Title), Title, Title)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetArtist() const, Artist)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushArtist(const std::wstring& Artist), Artist, Artist)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetAlbum() const, Album)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushAlbum(const std::wstring& Album), Album, Album)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetGenre() const, Genre)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushGenre(const std::wstring& Genre), Genre, Genre)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetDuration() const, Duration)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushDuration(const long& Duration), Duration, Duration)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetImportDate() const, ImportDate)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushImportDate(const std::wstring& ImportDate), ImportDate, ImportDate)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetReleaseDate() const, ReleaseDate)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushReleaseDate(const std::wstring& ReleaseDate), ReleaseDate,
           ReleaseDate)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetTrackNumber() const, TrackNumber)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushTrackNumber(const long& TrackNumber), TrackNumber, TrackNumber)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetCodecId() const, CodecId)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushCodecId(const long& CodecId), CodecId, CodecId)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetFormatId() const, FormatId)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushFormatId(const std::wstring& FormatId), FormatId, FormatId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetBitRate() const, BitRate)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushBitRate(const long& BitRate), BitRate, BitRate)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeObjectGroup::GetFilePath() const, FilePath)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushFilePath(const std::wstring& FilePath), FilePath, FilePath)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetCollectionId() const, CollectionId)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushCollectionId(const long& CollectionId), CollectionId, CollectionId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetRenditionStatus() const, RenditionStatus)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushRenditionStatus(const long& RenditionStatus), RenditionStatus,
           RenditionStatus)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetParentGroup() const, ParentGroup)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushParentGroup(const long& ParentGroup), ParentGroup, ParentGroup)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetInsertPosition() const, InsertPosition)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushInsertPosition(const long& InsertPosition), InsertPosition,
           InsertPosition)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroup::GetObjectIds() const, ObjectIds)
TSL_PUSHER(void FoundDatabaseChangeObjectGroup::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_GETTER(long FoundDatabaseChangeObjectGroup::GetChangeId() const, ChangeId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseChangeObjectGroup, "{DF5CA395-CF15-43E9-8D8B-3B970B76B826}")

TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroupResult::GetContentId() const, ContentId)
TSL_SETTER(void FoundDatabaseChangeObjectGroupResult::SetContentId(const std::vector<long>& ContentId), ContentId)
TSL_PUSHER(void FoundDatabaseChangeObjectGroupResult::PushContentId(const long& ContentId), ContentId, ContentId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeObjectGroupResult::GetRenditionId() const, RenditionId)
TSL_SETTER(void FoundDatabaseChangeObjectGroupResult::SetRenditionId(const std::vector<long>& RenditionId), RenditionId)
TSL_PUSHER(void FoundDatabaseChangeObjectGroupResult::PushRenditionId(const long& RenditionId), RenditionId,
           RenditionId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseChangeObjectGroupResult, "{F2B55B6D-01AD-4207-8CD7-E6CE71CBF005}")
