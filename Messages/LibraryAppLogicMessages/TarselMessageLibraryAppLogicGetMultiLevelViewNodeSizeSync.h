// Multi-level view node size: names a view and a node; the result answers with
// the node's size.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Needed before the request, whose base class takes the result type as a template argument.
class CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The value 1 matches the only row in each layout of the .cpp; a second type would need rows
    // there too.
    enum CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync)
    CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncMessageType type, long ViewID, long NodeID);

    long GetViewID() const;
    long GetNodeID() const;

private:
    // The constructor overrides both zeros.
    long m_ViewID = 0;
    long m_NodeID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // Names the request this result belongs to, which is why the request class comes first.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult,
               CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync)

    long GetSize() const;
    void SetSize(long Size);

private:
    // Stays 0 until SetSize is called, so 0 alone does not tell an unset size from a size of zero.
    long m_Size = 0;
};
