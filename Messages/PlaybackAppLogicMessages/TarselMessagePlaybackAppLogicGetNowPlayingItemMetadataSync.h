// Metadata of the item now playing: the request names the properties wanted; the
// result answers with the entry, the object and the values as texts and numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

class CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult;

class TSL_API CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync)
    explicit CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync(
        CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncMessageType type);
    // Uses the same enumerator as the constructor above, since the type does not change with the
    // way the list is supplied; the second argument alone selects this one.
    CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync(
        CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncMessageType type, std::vector<long> PropertyIDs);

    const std::vector<long>& GetPropertyIDs() const;
    // Changes the message itself, so it belongs before the request is sent.
    void PushPropertyIDs(const long& PropertyID);

private:
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult,
               CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync)

    long GetEntryID() const;
    void SetEntryID(long EntryID);
    long GetObjectID() const;
    void SetObjectID(long ObjectID);
    const std::vector<std::wstring>& GetStrings() const;
    // Takes a complete list, while PushStrings takes one value; the same pair exists for the
    // numbers.
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    long m_EntryID = 0;
    long m_ObjectID = 0;
    // Texts and numbers lie in two lists of different element types, so an index into one is not
    // an index into the other. Neither list records which property a value belongs to, and the
    // result has no field for the property IDs either.
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
