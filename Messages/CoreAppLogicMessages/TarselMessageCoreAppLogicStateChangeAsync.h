// State change notice: reports a state value (type 1), a view together with a
// source (type 2), or a source (type 3).
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageCoreAppLogicStateChangeAsync : public Tarsel::CTarselMessageAsync,
                                                           public Tarsel::CTarselMessageTypes {
public:
    // One enum per constructor lets the compiler match a type to its arguments, and a plain number
    // such as 1 does not convert to the enum. The enumerators are unscoped and share the class
    // scope, so a name can appear in one enum only.
    enum CTarselMessageCoreAppLogicStateChangeAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageCoreAppLogicStateChangeAsyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageCoreAppLogicStateChangeAsyncMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicStateChangeAsync)
    CTarselMessageCoreAppLogicStateChangeAsync(CTarselMessageCoreAppLogicStateChangeAsyncMessageType type, long State);
    CTarselMessageCoreAppLogicStateChangeAsync(CTarselMessageCoreAppLogicStateChangeAsyncMisc1MessageType type,
                                               long View, long SourceID);
    CTarselMessageCoreAppLogicStateChangeAsync(CTarselMessageCoreAppLogicStateChangeAsyncMisc2MessageType type,
                                               long SourceID);

    long GetState() const;
    long GetView() const;
    long GetSourceID() const;

private:
    // The initialisers cover values the chosen constructor does not take: a type 2 notice leaves
    // m_State at 0, which is then no reported state.
    long m_State = 0;
    long m_View = 0;
    long m_SourceID = 0;
};
