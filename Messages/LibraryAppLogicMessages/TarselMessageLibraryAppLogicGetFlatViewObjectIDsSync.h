// Flat view object identifiers: names a view; the result lists the identifiers of
// the view's objects.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Named early for the request's base; its members become known only at the definition below.
class CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The enum is nested in the request but unscoped, so Type1 is written as a member of the
    // request class.
    enum CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync)
    CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync(
        CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncMessageType type, long ViewID);

    long GetViewID() const;

private:
    long m_ViewID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult : public Tarsel::CTarselMessageResult,
                                                                            public Tarsel::CTarselMessageResultTypes {
public:
    // The request named here is the class whose base is given this result type.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult,
               CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync)

    std::vector<long> GetObjectIDs() const;
    // The parameter is the caller's copy, or the moved vector itself if the caller uses std::move.
    void SetObjectIDs(std::vector<long> ObjectIDs);
    // Adds one identifier, where SetObjectIDs supplies the list as a whole.
    void PushObjectIDs(const long& ObjectID);

private:
    std::vector<long> m_ObjectIDs;
};
