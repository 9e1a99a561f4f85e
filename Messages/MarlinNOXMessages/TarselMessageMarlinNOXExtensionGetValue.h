// Asks the rights extension of the script layer for one value: a node identifier
// for a node type (type 1), the DRM state (type 2) or the registered flag (type 3).
// The result of each type answers the query of the same number.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageMarlinNOXExtensionGetValueResult;

class TSL_API CTarselMessageMarlinNOXExtensionGetValue
    : public Tarsel::CTarselMessageSync<CTarselMessageMarlinNOXExtensionGetValueResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageMarlinNOXExtensionGetValueMessageType : long { Type1 = 1 };
    enum CTarselMessageMarlinNOXExtensionGetValueMisc1MessageType : long { Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageMarlinNOXExtensionGetValue)
    CTarselMessageMarlinNOXExtensionGetValue(CTarselMessageMarlinNOXExtensionGetValueMessageType type,
                                             std::wstring Nodetype);
    explicit CTarselMessageMarlinNOXExtensionGetValue(CTarselMessageMarlinNOXExtensionGetValueMisc1MessageType type);

    const std::wstring& GetNodetype() const;

private:
    std::wstring m_Nodetype;
};

class TSL_API CTarselMessageMarlinNOXExtensionGetValueResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageMarlinNOXExtensionGetValueResult, CTarselMessageMarlinNOXExtensionGetValue)

    const std::wstring& GetNodeID() const;
    void SetNodeID(const std::wstring& NodeID);
    const std::wstring& GetDrmState() const;
    void SetDrmState(const std::wstring& DrmState);
    bool GetRegistered() const;
    void SetRegistered(bool Registered);

private:
    std::wstring m_NodeID;
    std::wstring m_DrmState;
    bool m_Registered = false;
};
