// Source notice: reports a source together with its parent source (type 1) or a
// source alone (types 2 and 3).
#pragma once

#include "Messages/framework/TarselMessage.h"

// Carries a source identifier, and for one type its parent's as well, in a notice with no paired
// result class. The enumerator decides which constructor applies, so a parent can be given only
// with type 1.
class TSL_API CTarselMessageCoreAppLogicSourceNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                            public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCoreAppLogicSourceNotifyAsyncMessageType : long { Type1 = 1 };
    // Types 2 and 3 carry the same field, so a receiver has to check the type to tell them apart.
    enum CTarselMessageCoreAppLogicSourceNotifyAsyncMisc1MessageType : long { Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicSourceNotifyAsync)
    CTarselMessageCoreAppLogicSourceNotifyAsync(CTarselMessageCoreAppLogicSourceNotifyAsyncMessageType type,
                                                long SourceID, long ParentSourceID);
    CTarselMessageCoreAppLogicSourceNotifyAsync(CTarselMessageCoreAppLogicSourceNotifyAsyncMisc1MessageType type,
                                                long SourceID);

    long GetSourceID() const;  // whatever the type
    // Meaningful for type 1 only.
    long GetParentSourceID() const;

private:
    long m_SourceID = 0;
    // Stays 0 when the notice is built as type 2 or 3.
    long m_ParentSourceID = 0;
};
