// Multi-level view objects: names a view and a node; the result lists the
// identifiers of the library objects under the node. The request and its result
// share one GUID; their names tell them apart.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

class CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync)
    CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync(
        CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncMessageType type, long ViewID, long NodeID);

    long GetViewID() const;
    long GetNodeID() const;

private:
    long m_ViewID = 0;
    long m_NodeID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult,
               CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync)

    std::vector<long> GetObjectIDs() const;
    void SetObjectIDs(std::vector<long> ObjectIDs);
    void PushObjectIDs(const long& ObjectID);

private:
    std::vector<long> m_ObjectIDs;
};
