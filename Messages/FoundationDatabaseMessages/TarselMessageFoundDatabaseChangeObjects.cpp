/*
 * Defines a request that acts on one object, content or rendition, with plain values where the
 * group request has vectors, together with its result. The message type decides which fields
 * count: the layout tables list them per type, and there is one constructor for each type that
 * takes exactly those fields. The fields that a constructor does not take keep their defaults of 0
 * or empty text. Two fields, PropertyIds in the request and ContentRemoved in the result, stand
 * outside this scheme: they are marked copy-only and no type row names them.
 */
#include "TarselMessageFoundDatabaseChangeObjects.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseChangeObjects = CTarselMessageFoundDatabaseChangeObjects;
using FoundDatabaseChangeObjectsResult = CTarselMessageFoundDatabaseChangeObjectsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeObjects)
{
    // Numbers run from 10 to 31 without a gap or repeat and read across the lines, three entries
    // to a line. PropertyIds holds number 27 although it is copy-only, so a new field must not
    // reuse that number.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ContentId, 10),       TSL_FIELD(RenditionId, 11), TSL_FIELD(Title, 12),
        TSL_FIELD(Artist, 13),          TSL_FIELD(Album, 14),       TSL_FIELD(Genre, 15),
        TSL_FIELD(Duration, 16),        TSL_FIELD(ImportDate, 17),  TSL_FIELD(ReleaseDate, 18),
        TSL_FIELD(TrackNumber, 19),     TSL_FIELD(CodecId, 20),     TSL_FIELD(FormatId, 21),
        TSL_FIELD(BitRate, 22),         TSL_FIELD(FilePath, 23),    TSL_FIELD(CollectionId, 24),
        TSL_FIELD(RenditionStatus, 25), TSL_FIELD(NewPosition, 26), TSL_COPY_ONLY(PropertyIds, 27),
        TSL_FIELD(ObjectId, 28),        TSL_FIELD(ParentGroup, 29), TSL_FIELD(InsertPosition, 30),
        TSL_FIELD(ChangeId, 31),
    };
    // A field may serve several types: ContentId is in rows 2, 3 and 5, and ChangeId in rows 3 and
    // 4, while NewPosition belongs to type 5 alone. Type 2 has the storage-related part of type 1
    // plus ContentId, but no title, artist or other descriptive fields. Each row lists the same
    // fields in the same order as the constructor for that type, so change the two together.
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
        TSL_ROW((2),
                ContentId,
                CodecId,
                FormatId,
                BitRate,
                FilePath,
                CollectionId,
                RenditionStatus,
                ParentGroup,
                InsertPosition),
        TSL_ROW((3), ContentId, ChangeId),
        TSL_ROW((4), ObjectId, ChangeId),
        TSL_ROW((5), ContentId, RenditionId, NewPosition),
    };
    // Brings the tables together under the message name; they have to be declared before it
    // because its initialiser uses them.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeObjects", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeObjectsResult)
{
    // ContentRemoved has a number but appears in no row below, as its copy-only mark implies.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ContentId, 10),
        TSL_FIELD(RenditionId, 11),
        TSL_COPY_ONLY(ContentRemoved, 12),
    };
    // Type 1 has both identifiers. Type 2 has only RenditionId, since the request already named
    // the content. The last row has no fields; TSL_TYPES lets one row stand for more than one
    // type, and the outer parentheses keep its comma from splitting the macro arguments.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ContentId, RenditionId),
        TSL_ROW((2), RenditionId),
        TSL_ROW((TSL_TYPES(3, 5))),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeObjectsResultByType", fields, rows};
};

// Type 1 takes no ContentId or RenditionId, so both stay 0 in the request; the identifiers come
// back in the result. Strings are taken by value and moved, numbers are simply copied.
// TrackNumber, CodecId, FormatId and BitRate are four longs in a row, so the compiler cannot
// detect swapped arguments.
FoundDatabaseChangeObjects::CTarselMessageFoundDatabaseChangeObjects(
    CTarselMessageFoundDatabaseChangeObjectsMessageType type, std::wstring Title, std::wstring Artist,
    std::wstring Album, std::wstring Genre, long Duration, std::wstring ImportDate, std::wstring ReleaseDate,
    long TrackNumber, long CodecId, long FormatId, long BitRate, std::wstring FilePath, long CollectionId,
    long RenditionStatus, long ParentGroup, long InsertPosition)
    : Tarsel::CTarselMessageTypes(type), m_Title(std::move(Title)), m_Artist(std::move(Artist)),
      m_Album(std::move(Album)), m_Genre(std::move(Genre)), m_Duration(Duration), m_ImportDate(std::move(ImportDate)),
      m_ReleaseDate(std::move(ReleaseDate)), m_TrackNumber(TrackNumber), m_CodecId(CodecId), m_FormatId(FormatId),
      m_BitRate(BitRate), m_FilePath(std::move(FilePath)), m_CollectionId(CollectionId),
      m_RenditionStatus(RenditionStatus), m_ParentGroup(ParentGroup), m_InsertPosition(InsertPosition)
{
}

// Type 2 names an existing content and gives the values for its rendition. Title, Artist and the
// other descriptive members stay empty, which here means not supplied rather than to be cleared,
// as the type 2 row does not list them.
FoundDatabaseChangeObjects::CTarselMessageFoundDatabaseChangeObjects(
    CTarselMessageFoundDatabaseChangeObjectsMisc1MessageType type, long ContentId, long CodecId, long FormatId,
    long BitRate, std::wstring FilePath, long CollectionId, long RenditionStatus, long ParentGroup, long InsertPosition)
    : Tarsel::CTarselMessageTypes(type), m_ContentId(ContentId), m_CodecId(CodecId), m_FormatId(FormatId),
      m_BitRate(BitRate), m_FilePath(std::move(FilePath)), m_CollectionId(CollectionId),
      m_RenditionStatus(RenditionStatus), m_ParentGroup(ParentGroup), m_InsertPosition(InsertPosition)
{
}

// Same argument shape as type 4, but the first number goes elsewhere: (Type3, 42, 7) sets
// m_ContentId to 42 and leaves m_ObjectId at 0.
FoundDatabaseChangeObjects::CTarselMessageFoundDatabaseChangeObjects(
    CTarselMessageFoundDatabaseChangeObjectsMisc2MessageType type, long ContentId, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ContentId(ContentId), m_ChangeId(ChangeId)
{
}

// (Type4, 42, 7) sets m_ObjectId to 42 and leaves m_ContentId at 0. The enum type of the first
// argument is all that separates this overload from type 3.
FoundDatabaseChangeObjects::CTarselMessageFoundDatabaseChangeObjects(
    CTarselMessageFoundDatabaseChangeObjectsMisc3MessageType type, long ObjectId, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectId(ObjectId), m_ChangeId(ChangeId)
{
}

// (Type5, 42, 3, 8) means content 42, rendition 3, new position 8. This is the one constructor
// that sets m_RenditionId and m_NewPosition; m_InsertPosition, used by types 1 and 2, is a
// separate member and stays 0.
FoundDatabaseChangeObjects::CTarselMessageFoundDatabaseChangeObjects(
    CTarselMessageFoundDatabaseChangeObjectsMisc4MessageType type, long ContentId, long RenditionId, long NewPosition)
    : Tarsel::CTarselMessageTypes(type), m_ContentId(ContentId), m_RenditionId(RenditionId), m_NewPosition(NewPosition)
{
}

// The macro form follows the layout: fields listed in a type row use TSL_GETTER and TSL_SETTER,
// while the copy-only PropertyIds and ContentRemoved use the PLAIN variants. A field that moves
// from one group to the other needs its accessors changed as well. The request has no setters, so
// its numbers and strings are fixed by the constructor; PropertyIds alone can grow afterwards.
TSL_GETTER(long FoundDatabaseChangeObjects::GetContentId() const, ContentId)
TSL_GETTER(long FoundDatabaseChangeObjects::GetRenditionId() const, RenditionId)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetTitle() const, Title)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetArtist() const, Artist)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetAlbum() const, Album)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetGenre() const, Genre)
TSL_GETTER(long FoundDatabaseChangeObjects::GetDuration() const, Duration)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetImportDate() const, ImportDate)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetReleaseDate() const, ReleaseDate)
TSL_GETTER(long FoundDatabaseChangeObjects::GetTrackNumber() const, TrackNumber)
TSL_GETTER(long FoundDatabaseChangeObjects::GetCodecId() const, CodecId)
TSL_GETTER(long FoundDatabaseChangeObjects::GetFormatId() const, FormatId)
TSL_GETTER(long FoundDatabaseChangeObjects::GetBitRate() const, BitRate)
TSL_GETTER(const std::wstring& FoundDatabaseChangeObjects::GetFilePath() const, FilePath)
TSL_GETTER(long FoundDatabaseChangeObjects::GetCollectionId() const, CollectionId)
TSL_GETTER(long FoundDatabaseChangeObjects::GetRenditionStatus() const, RenditionStatus)
TSL_GETTER(long FoundDatabaseChangeObjects::GetNewPosition() const, NewPosition)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseChangeObjects::GetPropertyIds() const, PropertyIds)
TSL_PLAIN_PUSHER(void FoundDatabaseChangeObjects::PushPropertyIds(const long& PropertyId), PropertyIds, PropertyId)
TSL_GETTER(long FoundDatabaseChangeObjects::GetObjectId() const, ObjectId)
TSL_GETTER(long FoundDatabaseChangeObjects::GetParentGroup() const, ParentGroup)
TSL_GETTER(long FoundDatabaseChangeObjects::GetInsertPosition() const, InsertPosition)
TSL_GETTER(long FoundDatabaseChangeObjects::GetChangeId() const, ChangeId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseChangeObjects, "{DAEB7537-A343-4E1B-B850-B556C4B776CA}")

TSL_GETTER(long FoundDatabaseChangeObjectsResult::GetContentId() const, ContentId)
TSL_SETTER(void FoundDatabaseChangeObjectsResult::SetContentId(long ContentId), ContentId)
TSL_GETTER(long FoundDatabaseChangeObjectsResult::GetRenditionId() const, RenditionId)
TSL_SETTER(void FoundDatabaseChangeObjectsResult::SetRenditionId(long RenditionId), RenditionId)
TSL_PLAIN_GETTER(bool FoundDatabaseChangeObjectsResult::GetContentRemoved() const, ContentRemoved)
TSL_PLAIN_SETTER(void FoundDatabaseChangeObjectsResult::SetContentRemoved(bool ContentRemoved), ContentRemoved)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseChangeObjectsResult, "{5D8F3289-8342-45FB-BECA-B7070FFA2AF6}")
