/*
 * Defines the source notice, whose three types share SourceID but differ over the parent. Type 1
 * sends both identifiers and types 2 and 3 send the source alone, and the two constructors follow
 * the same split.
 */
#include "TarselMessageCoreAppLogicSourceNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicSourceNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SourceID, 10),
        TSL_FIELD(ParentSourceID, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SourceID, ParentSourceID),
        TSL_ROW((2, 3), SourceID),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicSourceNotifyAsync", fields, rows};
};

CTarselMessageCoreAppLogicSourceNotifyAsync::CTarselMessageCoreAppLogicSourceNotifyAsync(
    CTarselMessageCoreAppLogicSourceNotifyAsyncMessageType type, long SourceID, long ParentSourceID)
    : Tarsel::CTarselMessageTypes(type), m_SourceID(SourceID), m_ParentSourceID(ParentSourceID)
{
}

// Leaves m_ParentSourceID at its default: type 2 with source 7 gives a SourceID of 7 and a
// ParentSourceID of 0.
CTarselMessageCoreAppLogicSourceNotifyAsync::CTarselMessageCoreAppLogicSourceNotifyAsync(
    CTarselMessageCoreAppLogicSourceNotifyAsyncMisc1MessageType type, long SourceID)
    : Tarsel::CTarselMessageTypes(type), m_SourceID(SourceID)
{
}

// The plain getter suits SourceID because both rows list it; ParentSourceID is in the type 1 row
// only and takes the other form.
TSL_PLAIN_GETTER(long CTarselMessageCoreAppLogicSourceNotifyAsync::GetSourceID() const, SourceID)

TSL_GETTER(long CTarselMessageCoreAppLogicSourceNotifyAsync::GetParentSourceID() const, ParentSourceID)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicSourceNotifyAsync, "{76364533-5EB2-4D6C-9D89-D475738A4A8F}")
