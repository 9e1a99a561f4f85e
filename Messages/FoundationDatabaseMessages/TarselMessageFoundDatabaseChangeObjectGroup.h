// Object-group change: the properties of a group of objects, one vector per
// property (type 1), or the objects of a change (type 2). The result of type 1
// returns the new content and rendition identifiers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names its result type as a template argument of its base
// class, while the result is defined further down and refers back to the request.
class CTarselMessageFoundDatabaseChangeObjectGroupResult;

// Carries data for many objects in one synchronous request, stored by column rather than as a list
// of records. Type 1 uses the property vectors and type 2 uses ObjectIds and ChangeId; whatever
// the chosen constructor does not take stays empty or 0. There is no count member, so the number
// of objects follows from the length of the vectors.
class TSL_API CTarselMessageFoundDatabaseChangeObjectGroup
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseChangeObjectGroupResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // One enum per type makes the first argument select the constructor, so Type2 cannot be
    // combined with the property columns by mistake.
    enum CTarselMessageFoundDatabaseChangeObjectGroupMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseChangeObjectGroup)
    explicit CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMessageType type);
    // The argument order is the order of the members below and of the type 1 row in the layout.
    // Keep the three in step when adding a property, since many of the vectors have the same type
    // and a mix-up would not be noticed by the compiler.
    CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMessageType type,
                                                 std::vector<std::wstring> Title, std::vector<std::wstring> Artist,
                                                 std::vector<std::wstring> Album, std::vector<std::wstring> Genre,
                                                 std::vector<long> Duration, std::vector<std::wstring> ImportDate,
                                                 std::vector<std::wstring> ReleaseDate, std::vector<long> TrackNumber,
                                                 std::vector<long> CodecId, std::vector<std::wstring> FormatId,
                                                 std::vector<long> BitRate, std::vector<std::wstring> FilePath,
                                                 std::vector<long> CollectionId, std::vector<long> RenditionStatus,
                                                 std::vector<long> ParentGroup, std::vector<long> InsertPosition);
    // For callers that collect the objects one by one: construct with the change, then call
    // PushObjectIds for each object.
    CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType type,
                                                 long ChangeId);
    // For callers that already have the list; pass a temporary or use std::move to avoid copying
    // it.
    CTarselMessageFoundDatabaseChangeObjectGroup(CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType type,
                                                 std::vector<long> ObjectIds, long ChangeId);

    // The vector getters return const references, so columns are read without copying but can be
    // extended only through the Push methods. Do not keep such a reference beyond the life of the
    // message.
    const std::vector<std::wstring>& GetTitle() const;
    // Adds the title of a single object. To describe one more object, call the pusher of each type
    // 1 column once; a column left out would be shorter, and its later entries would line up with
    // the wrong objects.
    void PushTitle(const std::wstring& Title);
    const std::vector<std::wstring>& GetArtist() const;
    void PushArtist(const std::wstring& Artist);
    const std::vector<std::wstring>& GetAlbum() const;
    void PushAlbum(const std::wstring& Album);
    const std::vector<std::wstring>& GetGenre() const;
    void PushGenre(const std::wstring& Genre);
    const std::vector<long>& GetDuration() const;
    void PushDuration(const long& Duration);
    const std::vector<std::wstring>& GetImportDate() const;
    void PushImportDate(const std::wstring& ImportDate);
    const std::vector<std::wstring>& GetReleaseDate() const;
    void PushReleaseDate(const std::wstring& ReleaseDate);
    const std::vector<long>& GetTrackNumber() const;
    void PushTrackNumber(const long& TrackNumber);
    const std::vector<long>& GetCodecId() const;
    void PushCodecId(const long& CodecId);
    // Text here, whereas the single-object request carries its FormatId as a long, so a value
    // needs converting when it passes between the two messages.
    const std::vector<std::wstring>& GetFormatId() const;
    void PushFormatId(const std::wstring& FormatId);
    const std::vector<long>& GetBitRate() const;
    void PushBitRate(const long& BitRate);
    const std::vector<std::wstring>& GetFilePath() const;
    void PushFilePath(const std::wstring& FilePath);
    const std::vector<long>& GetCollectionId() const;
    void PushCollectionId(const long& CollectionId);
    const std::vector<long>& GetRenditionStatus() const;
    void PushRenditionStatus(const long& RenditionStatus);
    const std::vector<long>& GetParentGroup() const;
    void PushParentGroup(const long& ParentGroup);
    const std::vector<long>& GetInsertPosition() const;
    void PushInsertPosition(const long& InsertPosition);
    const std::vector<long>& GetObjectIds() const;
    void PushObjectIds(const long& ObjectId);
    // Returns 0 for a type 1 message, whose constructors do not set it.
    long GetChangeId() const;

private:
    // Type 1 columns, from here to m_InsertPosition. The same index in each of them refers to the
    // same object.
    std::vector<std::wstring> m_Title;
    std::vector<std::wstring> m_Artist;
    std::vector<std::wstring> m_Album;
    std::vector<std::wstring> m_Genre;
    std::vector<long> m_Duration;
    std::vector<std::wstring> m_ImportDate;
    std::vector<std::wstring> m_ReleaseDate;
    std::vector<long> m_TrackNumber;
    std::vector<long> m_CodecId;
    std::vector<std::wstring> m_FormatId;
    std::vector<long> m_BitRate;
    std::vector<std::wstring> m_FilePath;
    std::vector<long> m_CollectionId;
    std::vector<long> m_RenditionStatus;
    std::vector<long> m_ParentGroup;
    std::vector<long> m_InsertPosition;
    // Type 2 data: this list and the change below. Both stay at their defaults in a type 1
    // message.
    std::vector<long> m_ObjectIds;
    long m_ChangeId = 0;
};

// Answers a group request, again by column: the identifiers for one object stand at the same index
// in both vectors. They belong to type 1; the layout gives type 2 no fields, so both vectors say
// nothing for that type.
class TSL_API CTarselMessageFoundDatabaseChangeObjectGroupResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    // Ties the result to its request; the request names this class in turn through its base.
    TSL_RESULT(CTarselMessageFoundDatabaseChangeObjectGroupResult, CTarselMessageFoundDatabaseChangeObjectGroup)

    const std::vector<long>& GetContentId() const;
    // Takes the whole column at once, as an alternative to pushing one identifier per object.
    void SetContentId(const std::vector<long>& ContentId);
    void PushContentId(const long& ContentId);
    const std::vector<long>& GetRenditionId() const;
    void SetRenditionId(const std::vector<long>& RenditionId);
    void PushRenditionId(const long& RenditionId);

private:
    // Both vectors start empty. Fill them together, in the order of the objects in the request, so
    // that a caller can match the entries by index.
    std::vector<long> m_ContentId;
    std::vector<long> m_RenditionId;
};
