/*
 * Binds the request and its result to tables that say, for each type, which members travel. A
 * constructor fixes the request's type and fills the one member that type uses; the layout rows
 * and the type-bound accessors then go by the type. The request is defined with TSL_DEFINE_REQUEST
 * because it has a result, the result itself with TSL_DEFINE_MESSAGE.
 */
#include "TarselMessageFoundPlaybackMediaID.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackMediaID)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaLocation, 10),
        TSL_FIELD(MediaID, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaLocation),
        TSL_ROW((2), MediaID),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackMediaID", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackMediaIDResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
    };
    // The empty row keeps type 2 a known type of the result although it has no field to carry.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaID),
        TSL_ROW((2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackMediaIDResultByType", fields, rows};
};

CTarselMessageFoundPlaybackMediaID::CTarselMessageFoundPlaybackMediaID(
    CTarselMessageFoundPlaybackMediaIDMessageType type, std::wstring MediaLocation)
    : Tarsel::CTarselMessageTypes(type), m_MediaLocation(std::move(MediaLocation))
{
}

// Leaves m_MediaLocation empty, since the row of type 2 lists the identifier alone.
CTarselMessageFoundPlaybackMediaID::CTarselMessageFoundPlaybackMediaID(
    CTarselMessageFoundPlaybackMediaIDMisc1MessageType type, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID)
{
}

TSL_GETTER(std::wstring CTarselMessageFoundPlaybackMediaID::GetMediaLocation() const, MediaLocation)
TSL_GETTER(long CTarselMessageFoundPlaybackMediaID::GetMediaID() const, MediaID)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackMediaID, "{65891348-4936-4B4F-8AE7-19B52A1C2F67}")

TSL_GETTER(long CTarselMessageFoundPlaybackMediaIDResult::GetMediaID() const, MediaID)
TSL_SETTER(void CTarselMessageFoundPlaybackMediaIDResult::SetMediaID(long MediaID), MediaID)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackMediaIDResult, "{69FAF6C4-183E-4807-B28D-10E2E0E52736}")
