// Object look-up by file name: the result answers with the song and rendition
// objects found. Its bag carries the lists whatever the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request names the result as a template argument before the result is defined, so the name
// has to be declared first.
class CTarselMessageFoundDatabaseFindObjectsResult;

class TSL_API CTarselMessageFoundDatabaseFindObjects
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseFindObjectsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The fixed underlying type lets a value convert to long without a cast, but a number does not
    // convert back: the constructors below take Type1 and reject a bare 1.
    enum CTarselMessageFoundDatabaseFindObjectsMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseFindObjects)
    explicit CTarselMessageFoundDatabaseFindObjects(CTarselMessageFoundDatabaseFindObjectsMessageType type);
    CTarselMessageFoundDatabaseFindObjects(CTarselMessageFoundDatabaseFindObjectsMessageType type,
                                           std::vector<std::wstring> Filenames);

    const std::vector<std::wstring>& GetFilenames() const;
    // Adds a single name; the class declares no setter that replaces the whole list.
    void PushFilenames(const std::wstring& Filename);

private:
    std::vector<std::wstring> m_Filenames;
};

class TSL_API CTarselMessageFoundDatabaseFindObjectsResult : public Tarsel::CTarselMessageResult,
                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseFindObjectsResult, CTarselMessageFoundDatabaseFindObjects)

    const std::vector<long>& GetSongObjectIds() const;
    // Each list has its own setter and pusher, and nothing in this class keeps their lengths
    // equal: two songs and no rendition is a possible result.
    void SetSongObjectIds(const std::vector<long>& SongObjectIds);
    void PushSongObjectIds(const long& SongObjectId);
    const std::vector<long>& GetRenditionObjectIds() const;
    void SetRenditionObjectIds(const std::vector<long>& RenditionObjectIds);
    void PushRenditionObjectIds(const long& RenditionObjectId);

private:
    std::vector<long> m_SongObjectIds;
    std::vector<long> m_RenditionObjectIds;
};
