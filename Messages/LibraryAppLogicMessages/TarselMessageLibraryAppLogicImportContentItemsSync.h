// Content-item import: the items to import as five parallel lists (object index,
// storage type, property, string and number of each value); the result answers
// with a tag.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The result class follows the request, whose base class already needs its name.
class CTarselMessageLibraryAppLogicImportContentItemsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicImportContentItemsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicImportContentItemsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // A type of its own, so that the constructors accept Type1 but no plain number.
    enum CTarselMessageLibraryAppLogicImportContentItemsSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicImportContentItemsSync)
    explicit CTarselMessageLibraryAppLogicImportContentItemsSync(
        CTarselMessageLibraryAppLogicImportContentItemsSyncMessageType type);
    // For callers that already have all five lists; they should be equally long.
    CTarselMessageLibraryAppLogicImportContentItemsSync(
        CTarselMessageLibraryAppLogicImportContentItemsSyncMessageType type, std::vector<long> ObjectIndices,
        std::vector<long> StorageTypes, std::vector<long> PropertyIDs, std::vector<std::wstring> Strings,
        std::vector<long> Numbers);

    // The getters return const references, which spares copying long lists but ties what the
    // caller reads to the life of the message.
    const std::vector<long>& GetObjectIndices() const;
    const std::vector<long>& GetStorageTypes() const;
    const std::vector<long>& GetPropertyIDs() const;
    const std::vector<std::wstring>& GetStrings() const;
    const std::vector<long>& GetNumbers() const;
    // Call all five pushers once for each value, in any order, before starting the next value;
    // skipping one puts the lists out of step.
    void PushObjectIndices(const long& ObjectIndex);
    void PushStorageTypes(const long& StorageType);
    void PushPropertyIDs(const long& PropertyID);
    void PushStrings(const std::wstring& String);
    void PushNumbers(const long& Number);

private:
    // The five lists are read together by position, so entry 0 of each describes the first value.
    std::vector<long> m_ObjectIndices;
    std::vector<long> m_StorageTypes;
    std::vector<long> m_PropertyIDs;
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};

class TSL_API CTarselMessageLibraryAppLogicImportContentItemsSyncResult : public Tarsel::CTarselMessageResult,
                                                                          public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicImportContentItemsSyncResult,
               CTarselMessageLibraryAppLogicImportContentItemsSync)

    long GetTag() const;
    void SetTag(long Tag);

private:
    // Reads as 0 until SetTag has been called.
    long m_Tag = 0;
};
