// Object import: a tag and the objects to import as parallel vectors (object
// index, object type, property, text value, number value). Its bag carries every
// field whatever the type; the result carries the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Needed before the request, whose base class takes the result type as a template argument.
class CTarselMessageFoundDatabaseImportObjectsResult;

class TSL_API CTarselMessageFoundDatabaseImportObjects
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseImportObjectsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The first constructor argument has to be this enumerator; a plain number does not convert to
    // it.
    enum CTarselMessageFoundDatabaseImportObjectsMessageType : long { Type1 = 1 };

    // Use this form when entries are gathered one by one, and the next when the vectors are
    // already complete.
    TSL_MESSAGE(CTarselMessageFoundDatabaseImportObjects)
    CTarselMessageFoundDatabaseImportObjects(CTarselMessageFoundDatabaseImportObjectsMessageType type, long Tag);
    CTarselMessageFoundDatabaseImportObjects(CTarselMessageFoundDatabaseImportObjectsMessageType type, long Tag,
                                             std::vector<long> ObjectIndexes, std::vector<long> ObjectTypes,
                                             std::vector<long> PropertyIds, std::vector<std::wstring> StringValues,
                                             std::vector<long> LongValues);

    long GetTag() const;
    const std::vector<long>& GetObjectIndexes() const;
    // Adds to this vector alone. The other four need a push as well before the entry is complete,
    // even where a value has no use, because a skipped push shifts the later entries of that
    // vector by one.
    void PushObjectIndexes(const long& ObjectIndex);
    const std::vector<long>& GetObjectTypes() const;
    void PushObjectTypes(const long& ObjectType);
    const std::vector<long>& GetPropertyIds() const;
    void PushPropertyIds(const long& PropertyId);
    // Returned by reference, so no text is copied; the reference must not outlive the message.
    const std::vector<std::wstring>& GetStringValues() const;
    void PushStringValues(const std::wstring& StringValue);
    const std::vector<long>& GetLongValues() const;
    void PushLongValues(const long& LongValue);

private:
    long m_Tag = 0;
    // Position i in this vector and the four below describes the same entry. No separate count is
    // kept, so the vector sizes are the only measure of how many entries there are.
    std::vector<long> m_ObjectIndexes;
    std::vector<long> m_ObjectTypes;
    std::vector<long> m_PropertyIds;
    std::vector<std::wstring> m_StringValues;
    std::vector<long> m_LongValues;
};

// Adds no members; what it reports comes from its two base classes.
class TSL_API CTarselMessageFoundDatabaseImportObjectsResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseImportObjectsResult, CTarselMessageFoundDatabaseImportObjects)
};
