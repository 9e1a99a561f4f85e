// The content-identification component's notice of its activity: two types, no fields.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageContentIdActivityNotify : public Tarsel::CTarselMessageAsync,
                                                      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageContentIdActivityNotifyMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageContentIdActivityNotify)
    explicit CTarselMessageContentIdActivityNotify(CTarselMessageContentIdActivityNotifyMessageType type);
};
