// Multi-level view child nodes: names a view and a parent node; the result lists
// the identifiers of the node's children.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Breaks the circle between the two classes, since the request names the result and the result
// names the request.
class CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Adding an enumerator also calls for a type row in the layout, which lists only the value 1.
    enum CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync)
    CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncMessageType type, long ViewID, long ParentNodeID);

    long GetViewID() const;
    long GetParentNodeID() const;

private:
    long m_ViewID = 0;
    // Zero is only the starting value; the constructor above replaces it and gives it no special
    // treatment.
    long m_ParentNodeID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // By this point the request is fully defined, so it needs no forward declaration.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult,
               CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync)

    const std::vector<long>& GetChildNodeIDs() const;
    // The const reference leaves the caller's list unchanged.
    void SetChildNodeIDs(const std::vector<long>& ChildNodeIDs);
    void PushChildNodeIDs(const long& ChildNodeID);

private:
    // Holds node identifiers only, without the parent, which stays in the request.
    std::vector<long> m_ChildNodeIDs;
};
