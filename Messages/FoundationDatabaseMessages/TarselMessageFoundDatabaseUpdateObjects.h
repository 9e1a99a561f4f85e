// Object property update: property values of objects as parallel lists (object,
// property, text value, number value) with a change identifier. The bag carries
// every field whatever the type; the result carries the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

class CTarselMessageFoundDatabaseUpdateObjectsResult;

// Entry i of the four lists describes one update: which object, which property, and its text and
// number values. An object with two changed properties therefore appears twice in the object list.
class TSL_API CTarselMessageFoundDatabaseUpdateObjects
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseUpdateObjectsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDatabaseUpdateObjectsMessageType : long { Type1 = 1 };

    // The change identifier is given to both constructors below because there is no setter for it.
    TSL_MESSAGE(CTarselMessageFoundDatabaseUpdateObjects)
    CTarselMessageFoundDatabaseUpdateObjects(CTarselMessageFoundDatabaseUpdateObjectsMessageType type, long ChangeId);
    CTarselMessageFoundDatabaseUpdateObjects(CTarselMessageFoundDatabaseUpdateObjectsMessageType type,
                                             std::vector<long> ObjectIds, std::vector<long> PropertyIds,
                                             std::vector<std::wstring> StringValues, std::vector<long> LongValues,
                                             long ChangeId);

    const std::vector<long>& GetObjectIds() const;
    // Each push method extends one list only. Skipping a list for one update shifts its later
    // entries against the others, so push to all four.
    void PushObjectIds(const long& ObjectId);
    const std::vector<long>& GetPropertyIds() const;
    void PushPropertyIds(const long& PropertyId);
    const std::vector<std::wstring>& GetStringValues() const;
    void PushStringValues(const std::wstring& StringValue);
    const std::vector<long>& GetLongValues() const;
    void PushLongValues(const long& LongValue);
    long GetChangeId() const;

private:
    std::vector<long> m_ObjectIds;
    std::vector<long> m_PropertyIds;
    std::vector<std::wstring> m_StringValues;
    std::vector<long> m_LongValues;
    // One value for the whole message, not one per update.
    long m_ChangeId = 0;
};

class TSL_API CTarselMessageFoundDatabaseUpdateObjectsResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseUpdateObjectsResult, CTarselMessageFoundDatabaseUpdateObjects)
};
