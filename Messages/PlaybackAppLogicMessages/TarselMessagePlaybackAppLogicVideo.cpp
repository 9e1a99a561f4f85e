/*
 * Defines a synchronous video request and a result without fields of its own. Three constructors
 * match the three payload shapes: a rectangle, a handle, or the type alone. The request's table
 * ties each type to its fields, while the result's table merely lists the types.
 */
#include "TarselMessagePlaybackAppLogicVideo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicVideo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Width, 10),
        TSL_FIELD(Height, 11),
        TSL_FIELD(X, 12),
        TSL_FIELD(Y, 13),
        TSL_FIELD(Handle, 14),
    };
    // Row 1 lists the rectangle as the constructor takes it, position before size, although the
    // keys put size first: the row reads 12, 13, 10, 11.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), X, Y, Width, Height),
        TSL_ROW((2), Handle),
        TSL_ROW((3, 4)),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicVideo", fields, rows};
};

TSL_LAYOUT(CTarselMessagePlaybackAppLogicVideoResult)
{
    // All four request types are listed, both ends of the range included, and none names a field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 4))),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicVideoResultByType", rows};
};

// The four numbers are all long, so the compiler cannot notice a swapped pair. Called with 10, 20,
// 640, 480, it stores X 10, Y 20, Width 640 and Height 480; the initializers are merely written in
// declaration order.
CTarselMessagePlaybackAppLogicVideo::CTarselMessagePlaybackAppLogicVideo(
    CTarselMessagePlaybackAppLogicVideoMessageType type, long X, long Y, long Width, long Height)
    : Tarsel::CTarselMessageTypes(type), m_Width(Width), m_Height(Height), m_X(X), m_Y(Y)
{
}

CTarselMessagePlaybackAppLogicVideo::CTarselMessagePlaybackAppLogicVideo(
    CTarselMessagePlaybackAppLogicVideoMisc1MessageType type, unsigned long Handle)
    : Tarsel::CTarselMessageTypes(type), m_Handle(Handle)
{
}

// Serves both types 3 and 4; the rectangle and the handle stay 0.
CTarselMessagePlaybackAppLogicVideo::CTarselMessagePlaybackAppLogicVideo(
    CTarselMessagePlaybackAppLogicVideoMisc2MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_GETTER(long CTarselMessagePlaybackAppLogicVideo::GetWidth() const, Width)
TSL_GETTER(long CTarselMessagePlaybackAppLogicVideo::GetHeight() const, Height)
TSL_GETTER(long CTarselMessagePlaybackAppLogicVideo::GetX() const, X)
TSL_GETTER(long CTarselMessagePlaybackAppLogicVideo::GetY() const, Y)
TSL_GETTER(unsigned long CTarselMessagePlaybackAppLogicVideo::GetHandle() const, Handle)

TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicVideo, "{6253C3B1-B87B-4E1C-9870-BF0223F5C31A}")

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicVideoResult, "{373B4E78-5CC0-48A6-BBFD-28E2243C1580}")
