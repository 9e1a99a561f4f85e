/*
 * Defines a one-way notice with a single type that carries an object's identifier from the
 * constructor to the getter.
 */
#include "TarselMessageContentIdAppLogicTaskNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageContentIdAppLogicTaskNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdAppLogicTaskNotifyAsync", fields, rows, BagAnyType};
};

CTarselMessageContentIdAppLogicTaskNotifyAsync::CTarselMessageContentIdAppLogicTaskNotifyAsync(
    CTarselMessageContentIdAppLogicTaskNotifyAsyncMessageType type, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID)
{
}

// The plain getter fits here because the only type carries ObjectID, so there is no type for which
// the field is absent.
TSL_PLAIN_GETTER(long CTarselMessageContentIdAppLogicTaskNotifyAsync::GetObjectID() const, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageContentIdAppLogicTaskNotifyAsync, "{8ED597B3-6B31-4A70-AB38-325F43948B12}")
