// Object metadata: names one object and the properties wanted; the result carries
// the object's collection and the values as texts and as numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names its result as a template argument of its base class,
// before the result itself is defined.
class CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetObjectMetadataSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The constructors take this enum, so a bare number does not convert to a message type without
    // a cast.
    enum CTarselMessageLibraryAppLogicGetObjectMetadataSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetObjectMetadataSync)
    CTarselMessageLibraryAppLogicGetObjectMetadataSync(
        CTarselMessageLibraryAppLogicGetObjectMetadataSyncMessageType type, long ObjectID);
    CTarselMessageLibraryAppLogicGetObjectMetadataSync(
        CTarselMessageLibraryAppLogicGetObjectMetadataSyncMessageType type, long ObjectID,
        std::vector<long> PropertyIDs);

    long GetObjectID() const;
    // Handed out by reference, so a caller that may outlive the message needs its own copy.
    const std::vector<long>& GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);

private:
    long m_ObjectID = 0;
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult : public Tarsel::CTarselMessageResult,
                                                                         public Tarsel::CTarselMessageResultTypes {
public:
    // Request and result name each other, here and in the request's base class, so renaming either
    // one means changing both places.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult,
               CTarselMessageLibraryAppLogicGetObjectMetadataSync)

    long GetCollectionID() const;
    void SetCollectionID(long CollectionID);
    long GetEntryID() const;
    void SetEntryID(long EntryID);
    const std::vector<std::wstring>& GetStrings() const;
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    long m_CollectionID = 0;
    // Carried only by copies; its bag key stays reserved.
    long m_EntryID = 0;
    // Texts and numbers are filled through separate calls, and nothing declared here ties the
    // lengths of the two lists together.
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
