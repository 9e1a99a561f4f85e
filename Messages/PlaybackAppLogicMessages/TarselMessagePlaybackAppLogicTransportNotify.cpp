/*
 * Defines an asynchronous notice in three shapes, each with its own constructor. The type decides
 * which of the four fields belong to the notice, and the remaining members keep their defaults.
 */
#include "TarselMessagePlaybackAppLogicTransportNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicTransportNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(State, 10),
        TSL_FIELD(Filename, 11),
        TSL_FIELD(ObjectID, 12),
        TSL_FIELD(Result, 13),
    };
    // Result serves two types under the one key 13, alone in 4301 and together with the object in
    // 4302. That last row lists its fields in the order of the constructor's parameters, which is
    // not key order: 12, 11, 13.
    static constexpr TypeRow rows[] = {
        TSL_ROW((4300), State),
        TSL_ROW((4301), Result),
        TSL_ROW((4302), ObjectID, Filename, Result),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicTransportNotify", fields, rows};
};

CTarselMessagePlaybackAppLogicTransportNotify::CTarselMessagePlaybackAppLogicTransportNotify(
    CTarselMessagePlaybackAppLogicTransportNotifyMessageType type, long State)
    : Tarsel::CTarselMessageTypes(type), m_State(State)
{
}

CTarselMessagePlaybackAppLogicTransportNotify::CTarselMessagePlaybackAppLogicTransportNotify(
    CTarselMessagePlaybackAppLogicTransportNotifyMisc1MessageType type, long Result)
    : Tarsel::CTarselMessageTypes(type), m_Result(Result)
{
}

// The parameters run ObjectID, Filename, Result, but the initializers follow the order of
// declaration in the class, where the file name comes first. C++ initializes members in
// declaration order whatever the list says; here each depends on its own parameter alone, so the
// order has no effect on the values.
CTarselMessagePlaybackAppLogicTransportNotify::CTarselMessagePlaybackAppLogicTransportNotify(
    CTarselMessagePlaybackAppLogicTransportNotifyMisc2MessageType type, long ObjectID, std::wstring Filename,
    long Result)
    : Tarsel::CTarselMessageTypes(type), m_Filename(std::move(Filename)), m_ObjectID(ObjectID), m_Result(Result)
{
}

TSL_GETTER(long CTarselMessagePlaybackAppLogicTransportNotify::GetState() const, State)
TSL_GETTER(std::wstring CTarselMessagePlaybackAppLogicTransportNotify::GetFilename() const, Filename)
TSL_GETTER(long CTarselMessagePlaybackAppLogicTransportNotify::GetObjectID() const, ObjectID)
TSL_GETTER(long CTarselMessagePlaybackAppLogicTransportNotify::GetResult() const, Result)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicTransportNotify, "{0A2C356E-10D5-4A44-A52A-CFC92B0A7720}")
