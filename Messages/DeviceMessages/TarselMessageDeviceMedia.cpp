/*
 * Defines the synchronous media query and its result, each with its own layout. The request has
 * the same single field for both types, and the type decides which fields the result has: the
 * medium's type for 1, the two state flags for 2. The result's fields are written through setters,
 * since no constructor here takes them.
 */
#include "TarselMessageDeviceMedia.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceMedia)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), DeviceID),
    };
    // This is the one descriptor in these definitions that also passes BagAnyType; the result's
    // descriptor below does without it.
    static constexpr MessageDescriptor descriptor{"DeviceMedia", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageDeviceMediaResult)
{
    // Numbering starts again at 10, because field numbers belong to one layout: 10 is DeviceID in
    // the request and MediaType here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaType, 10),
        TSL_FIELD(MediaInserted, 11),
        TSL_FIELD(MediaWriteProtected, 12),
    };
    // The rows follow the request's types, and no field is in both, so a reader must know which
    // type was asked before picking a getter.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaType),
        TSL_ROW((2), MediaInserted, MediaWriteProtected),
    };
    static constexpr MessageDescriptor descriptor{"DeviceMediaResultByType", fields, rows};
};

CTarselMessageDeviceMedia::CTarselMessageDeviceMedia(CTarselMessageDeviceMediaMessageType type, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

TSL_PLAIN_GETTER(const long CTarselMessageDeviceMedia::GetDeviceID() const, DeviceID)

TSL_DEFINE_REQUEST(CTarselMessageDeviceMedia, "{9CA6206A-80DA-4474-9D7D-24BA6CD32ACC}")

TSL_GETTER(long CTarselMessageDeviceMediaResult::GetMediaType(), MediaType)
TSL_SETTER(void CTarselMessageDeviceMediaResult::SetMediaType(long MediaType), MediaType)
TSL_GETTER(bool CTarselMessageDeviceMediaResult::GetMediaInserted(), MediaInserted)
TSL_SETTER(void CTarselMessageDeviceMediaResult::SetMediaInserted(bool MediaInserted), MediaInserted)
TSL_GETTER(bool CTarselMessageDeviceMediaResult::GetMediaWriteProtected(), MediaWriteProtected)
TSL_SETTER(void CTarselMessageDeviceMediaResult::SetMediaWriteProtected(bool MediaWriteProtected), MediaWriteProtected)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceMediaResult, "{4B131E10-0813-4B6B-B858-793CCE8F9169}")
