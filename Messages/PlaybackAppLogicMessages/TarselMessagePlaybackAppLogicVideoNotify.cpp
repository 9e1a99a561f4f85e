/*
 * Defines an asynchronous video notice with two shapes, a size or a handle. The constructor
 * matching the type stores its values, and the rows name the same fields for that type. X and Y
 * stand in the field table but in neither row.
 */
#include "TarselMessagePlaybackAppLogicVideoNotify.h"

#include "Messages/framework/MessageDefinition.h"

// X and Y hold keys 13 and 14 but travel only by copy.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicVideoNotify)
{
    // The keys differ from those of the video request: Handle is 10 here and 14 there, Width 11
    // here and 10 there. The two tables cannot stand in for each other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Handle, 10),
        TSL_FIELD(Width, 11),
        TSL_FIELD(Height, 12),
        TSL_COPY_ONLY(X, 13),
        TSL_COPY_ONLY(Y, 14),
    };
    // Type numbers are local to the class as well: 1 here means a width and a height, while in the
    // video request it also brings a position.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Width, Height),
        TSL_ROW((2), Handle),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicVideoNotify", fields, rows};
};

CTarselMessagePlaybackAppLogicVideoNotify::CTarselMessagePlaybackAppLogicVideoNotify(
    CTarselMessagePlaybackAppLogicVideoNotifyMessageType type, long Width, long Height)
    : Tarsel::CTarselMessageTypes(type), m_Width(Width), m_Height(Height)
{
}

// Stores the handle and leaves the size at 0, so the type must be looked at before a 0 by 0 size
// is taken as reported.
CTarselMessagePlaybackAppLogicVideoNotify::CTarselMessagePlaybackAppLogicVideoNotify(
    CTarselMessagePlaybackAppLogicVideoNotifyMisc1MessageType type, unsigned long Handle)
    : Tarsel::CTarselMessageTypes(type), m_Handle(Handle)
{
}

TSL_GETTER(unsigned long CTarselMessagePlaybackAppLogicVideoNotify::GetHandle() const, Handle)
TSL_GETTER(long CTarselMessagePlaybackAppLogicVideoNotify::GetWidth() const, Width)
TSL_GETTER(long CTarselMessagePlaybackAppLogicVideoNotify::GetHeight() const, Height)
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicVideoNotify::GetX() const, X)
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicVideoNotify::GetY() const, Y)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicVideoNotify, "{842E9BB9-5755-478D-B5AD-967D73D7FB59}")
