// Flat view metadata of one row: names a view, a row and the properties wanted;
// the result carries the row's identifiers and the property values as texts and
// as numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Lets the request name its result before the result class is complete.
class CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewMetadataSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewMetadataSync)
    CTarselMessageLibraryAppLogicGetFlatViewMetadataSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncMessageType type, long ViewID, long Index);
    CTarselMessageLibraryAppLogicGetFlatViewMetadataSync(
        CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncMessageType type, long ViewID, long Index,
        std::vector<long> PropertyIDs);

    long GetViewID() const;
    long GetIndex() const;
    // Gives read access without a copy; changes to the list go through PushPropertyIDs.
    const std::vector<long>& GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);

private:
    long m_ViewID = 0;
    // A single row position, where the range requests keep a start and an end. It is stored
    // without a range check.
    long m_Index = 0;
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult : public Tarsel::CTarselMessageResult,
                                                                           public Tarsel::CTarselMessageResultTypes {
public:
    // Ties this result to the single-row request; the range read has a result class of its own
    // with lists of identifiers.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult,
               CTarselMessageLibraryAppLogicGetFlatViewMetadataSync)

    long GetObjectID() const;
    // A single value, so there is no pusher for it. A second call replaces the first identifier,
    // it does not add one.
    void SetObjectID(long ObjectID);
    long GetCollectionID() const;
    void SetCollectionID(long CollectionID);
    long GetEntryID() const;
    void SetEntryID(long EntryID);
    const std::vector<std::wstring>& GetStrings() const;
    // Sets the texts only. The numbers are a separate list with a setter of their own, so filling
    // both takes two calls.
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    // The three identifiers start at zero, so a reader sees 0 for one that was not set.
    long m_ObjectID = 0;
    long m_CollectionID = 0;
    long m_EntryID = 0;
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
