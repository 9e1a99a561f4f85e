// Object change: adds one object from its properties (type 1), updates a
// content's rendition (type 2), or acts on a content, an object or a rendition
// (types 3 to 5). The result returns the content and rendition identifiers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Needed before the request, whose base class takes the result type as a template argument.
class CTarselMessageFoundDatabaseChangeObjectsResult;

// Bundles five operations in one synchronous request. The constructor fixes the type and its
// values together, and apart from PropertyIds no member can be changed through the methods listed
// here. A reader should branch on the type first, because a 0 or an empty string may be a real
// value or just a field that this type does not use.
class TSL_API CTarselMessageFoundDatabaseChangeObjects
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseChangeObjectsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Five separate enums, one per operation, because types 3 and 4 both take two longs and could
    // not be overloaded on the numbers alone.
    enum CTarselMessageFoundDatabaseChangeObjectsMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseChangeObjectsMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundDatabaseChangeObjectsMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageFoundDatabaseChangeObjectsMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageFoundDatabaseChangeObjectsMisc4MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseChangeObjects)
    CTarselMessageFoundDatabaseChangeObjects(CTarselMessageFoundDatabaseChangeObjectsMessageType type,
                                             std::wstring Title, std::wstring Artist, std::wstring Album,
                                             std::wstring Genre, long Duration, std::wstring ImportDate,
                                             std::wstring ReleaseDate, long TrackNumber, long CodecId, long FormatId,
                                             long BitRate, std::wstring FilePath, long CollectionId,
                                             long RenditionStatus, long ParentGroup, long InsertPosition);
    // ContentId comes first and selects what is changed; the remaining values follow in the same
    // order as in the type 1 constructor.
    CTarselMessageFoundDatabaseChangeObjects(CTarselMessageFoundDatabaseChangeObjectsMisc1MessageType type,
                                             long ContentId, long CodecId, long FormatId, long BitRate,
                                             std::wstring FilePath, long CollectionId, long RenditionStatus,
                                             long ParentGroup, long InsertPosition);
    CTarselMessageFoundDatabaseChangeObjects(CTarselMessageFoundDatabaseChangeObjectsMisc2MessageType type,
                                             long ContentId, long ChangeId);
    CTarselMessageFoundDatabaseChangeObjects(CTarselMessageFoundDatabaseChangeObjectsMisc3MessageType type,
                                             long ObjectId, long ChangeId);
    // All three values are longs, so their order matters: content, then rendition, then position.
    CTarselMessageFoundDatabaseChangeObjects(CTarselMessageFoundDatabaseChangeObjectsMisc4MessageType type,
                                             long ContentId, long RenditionId, long NewPosition);

    long GetContentId() const;
    long GetRenditionId() const;
    // Strings are returned by reference and belong to the message; copy one that has to outlive
    // it.
    const std::wstring& GetTitle() const;
    const std::wstring& GetArtist() const;
    const std::wstring& GetAlbum() const;
    const std::wstring& GetGenre() const;
    long GetDuration() const;
    const std::wstring& GetImportDate() const;
    const std::wstring& GetReleaseDate() const;
    long GetTrackNumber() const;
    long GetCodecId() const;
    // A long here, although the group request keeps its format identifiers as text.
    long GetFormatId() const;
    long GetBitRate() const;
    const std::wstring& GetFilePath() const;
    long GetCollectionId() const;
    long GetRenditionStatus() const;
    long GetNewPosition() const;
    const std::vector<long>& GetPropertyIds() const;
    // Takes one element per call. No constructor accepts this list, so pushing is the way to fill
    // it.
    void PushPropertyIds(const long& PropertyId);
    long GetObjectId() const;
    long GetParentGroup() const;
    long GetInsertPosition() const;
    long GetChangeId() const;

private:
    // The zeros matter: each constructor sets only the members of its own type, and the other
    // numbers would otherwise be indeterminate.
    long m_ContentId = 0;
    long m_RenditionId = 0;
    std::wstring m_Title;
    std::wstring m_Artist;
    std::wstring m_Album;
    std::wstring m_Genre;
    long m_Duration = 0;
    std::wstring m_ImportDate;
    std::wstring m_ReleaseDate;
    long m_TrackNumber = 0;
    long m_CodecId = 0;
    long m_FormatId = 0;
    long m_BitRate = 0;
    std::wstring m_FilePath;
    long m_CollectionId = 0;
    long m_RenditionStatus = 0;
    // Used by type 5 only. Types 1 and 2 place an object through m_InsertPosition instead.
    long m_NewPosition = 0;
    std::vector<long> m_PropertyIds;  // carried by copies only
    long m_ObjectId = 0;
    long m_ParentGroup = 0;
    long m_InsertPosition = 0;
    long m_ChangeId = 0;
};

// Returns single identifiers, where the group result returns vectors. Which of them count depends
// on the type: both for type 1, RenditionId alone for type 2, so a ContentId of 0 in a type 2
// answer is just the default.
class TSL_API CTarselMessageFoundDatabaseChangeObjectsResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseChangeObjectsResult, CTarselMessageFoundDatabaseChangeObjects)

    long GetContentId() const;
    void SetContentId(long ContentId);
    long GetRenditionId() const;
    void SetRenditionId(long RenditionId);
    bool GetContentRemoved() const;
    // Not tied to a message type, since the layout names this flag in no row.
    void SetContentRemoved(bool ContentRemoved);

private:
    // Both identifiers are 0 until a setter is called.
    long m_ContentId = 0;
    long m_RenditionId = 0;
    bool m_ContentRemoved = false;  // carried by copies only
};
