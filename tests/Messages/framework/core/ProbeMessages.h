// A message class made for the framework's tests: one field of every value kind,
// rows out of key order, a field that travels only by copy, a field without a key,
// and a field named like a framework member.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

class CTarselMessageProbeAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageProbeAsyncMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };
    enum CTarselMessageProbeAsyncMisc1MessageType : long { Type4 = 4, Type5 = 5 };

    TSL_MESSAGE(CTarselMessageProbeAsync)
    explicit CTarselMessageProbeAsync(CTarselMessageProbeAsyncMessageType type) : Tarsel::CTarselMessageTypes(type) {}
    explicit CTarselMessageProbeAsync(CTarselMessageProbeAsyncMisc1MessageType type) : Tarsel::CTarselMessageTypes(type)
    {
    }

    long GetCount() const;      // tests the type
    void SetCount(long Count);  // tests the type

    long m_Count = 0;
    unsigned long m_Mask = 0;
    bool m_Flag = false;
    float m_Ratio = 0;
    double m_Value = 0;
    std::wstring m_Title;
    std::string m_Raw;
    std::vector<long> m_Ids;
    std::vector<unsigned long> m_Masks;
    std::vector<bool> m_Flags;
    std::vector<float> m_Ratios;
    std::vector<double> m_Values;
    std::vector<std::wstring> m_Titles;
    std::vector<std::string> m_Raws;
    long m_CopyOnly = 0;     // key 24, carried by no type
    long m_Result = 0;       // an ordinary field named like the result code
    std::wstring m_Unkeyed;  // no bag key
};

// A message with a field named Type, whose accessors hide the base's GetType, and
// a tested setter that takes its list by non-const reference.
class CTarselMessageProbeTypeFieldAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageProbeTypeFieldAsyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageProbeTypeFieldAsync)
    explicit CTarselMessageProbeTypeFieldAsync(CTarselMessageProbeTypeFieldAsyncMessageType type)
        : Tarsel::CTarselMessageTypes(type)
    {
    }

    long GetType() const;  // the field, whatever the message type
    void SetType(long Type);
    std::vector<std::wstring>& GetTitles();  // tests the message type
    void SetTitles(std::vector<std::wstring>& Titles);

private:
    long m_Type = 0;
    std::vector<std::wstring> m_Titles;
};

// A request and its result, made as a sync request's are: the request carries
// a text for both its types, whatever the type; the result one flag.
class CTarselMessageProbeSyncResult;

class CTarselMessageProbeSync : public Tarsel::CTarselMessageSync<CTarselMessageProbeSyncResult>,
                                public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageProbeSyncMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageProbeSync)
    CTarselMessageProbeSync(CTarselMessageProbeSyncMessageType type, std::wstring Symbol)
        : Tarsel::CTarselMessageTypes(type), m_Symbol(std::move(Symbol))
    {
    }

    std::wstring GetSymbol() const;

private:
    std::wstring m_Symbol;
};

class CTarselMessageProbeSyncResult : public Tarsel::CTarselMessageResult, public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageProbeSyncResult, CTarselMessageProbeSync)

    bool GetbDone() const;
    void SetbDone(bool bDone);

private:
    bool m_bDone = false;
};
