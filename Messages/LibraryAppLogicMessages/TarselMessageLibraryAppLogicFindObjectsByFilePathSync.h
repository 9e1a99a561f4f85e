// File-path look-up: names a list of file paths; the result lists the song and
// rendition objects that belong to them.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The base of the request needs this name first; the full class follows below and names the
// request in its TSL_RESULT line.
class CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult;

class TSL_API CTarselMessageLibraryAppLogicFindObjectsByFilePathSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicFindObjectsByFilePathSync)
    explicit CTarselMessageLibraryAppLogicFindObjectsByFilePathSync(
        CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncMessageType type);
    CTarselMessageLibraryAppLogicFindObjectsByFilePathSync(
        CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncMessageType type, std::vector<std::wstring> FilePaths);

    // Hands out a reference, which must not be used after the message is destroyed; adding paths
    // can invalidate iterators taken from it.
    const std::vector<std::wstring>& GetFilePaths() const;
    void PushFilePaths(const std::wstring& FilePath);

private:
    std::vector<std::wstring> m_FilePaths;
};

class TSL_API CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult : public Tarsel::CTarselMessageResult,
                                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult,
               CTarselMessageLibraryAppLogicFindObjectsByFilePathSync)

    const std::vector<long>& GetSongObjectIDs() const;
    // Takes a const reference, so the list of the caller is left as it was, whereas the request
    // constructor takes its vector by value and moves from it.
    void SetSongObjectIDs(const std::vector<long>& SongObjectIDs);
    void PushSongObjectIDs(const long& SongObjectID);
    const std::vector<long>& GetRenditionObjectIDs() const;
    void SetRenditionObjectIDs(const std::vector<long>& RenditionObjectIDs);
    void PushRenditionObjectIDs(const long& RenditionObjectID);

private:
    // The two lists have separate setters and push methods, so their lengths can differ and equal
    // positions imply no link.
    std::vector<long> m_SongObjectIDs;
    std::vector<long> m_RenditionObjectIDs;
};
