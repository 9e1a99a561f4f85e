// An operation on one delivery group (types 1 and 3) or between two groups
// (type 2); the result answers with its code and text alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Named before it is defined, since the request below passes it to its base as a template
// argument; at that point the type is still incomplete, so the base may not need its size or
// members.
class CTarselMessageEmdDeliveryGroupManagementSyncResult;

class TSL_API CTarselMessageEmdDeliveryGroupManagementSync
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdDeliveryGroupManagementSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Type2 has an enum of its own, so overload resolution ties each type to its ids: Type1 with
    // one id compiles, Type1 with two does not. A plain long converts to neither enum.
    enum CTarselMessageEmdDeliveryGroupManagementSyncMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageEmdDeliveryGroupManagementSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryGroupManagementSync)
    CTarselMessageEmdDeliveryGroupManagementSync(CTarselMessageEmdDeliveryGroupManagementSyncMessageType type,
                                                 long GroupID);
    CTarselMessageEmdDeliveryGroupManagementSync(CTarselMessageEmdDeliveryGroupManagementSyncMisc1MessageType type,
                                                 long SourceGroupID, long DestGroupID);

    long GetGroupID() const;
    long GetSourceGroupID() const;
    long GetDestGroupID() const;

private:
    // The zero defaults give an id a defined value even where the constructor used has no
    // parameter for it.
    long m_GroupID = 0;
    long m_SourceGroupID = 0;
    long m_DestGroupID = 0;
};

class TSL_API CTarselMessageEmdDeliveryGroupManagementSyncResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdDeliveryGroupManagementSyncResult, CTarselMessageEmdDeliveryGroupManagementSync)
};
