/*
 * Describes and builds a request and its result for one group of settings, where the numeric type
 * decides which fields a message has. Each class gets a layout that gives its fields their keys,
 * lists the fields that go with each type and puts both under a message name. A request
 * constructor takes just the fields of its type's row and hands the type to the base. The result
 * starts with its defaults and is filled through setters. The two row tables mirror each other: a
 * type with fields in the request has none in the result, and the reverse.
 */
#include "TarselMessageFoundPlaybackVideoSettings.h"

#include "Messages/framework/MessageDefinition.h"

// The video rectangle travels as X, Y, Width, Height everywhere, although the
// size is declared first (keys 10 and 11) and the position last (keys 14 and 15).
TSL_LAYOUT(CTarselMessageFoundPlaybackVideoSettings)
{
    // A key belongs to a field, not to a position in a row, so X keeps key 14 although it is the
    // first field of type 1. Keys must stay unique within this table.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Width, 10),
        TSL_FIELD(Height, 11),
        TSL_FIELD(WindowStyle, 12),
        TSL_FIELD(WindowHandle, 13),
        TSL_FIELD(X, 14),
        TSL_FIELD(Y, 15),
        TSL_FIELD(Shown, 16),
    };
    // The types 1 to 8 each appear in exactly one row. A type 1 request built with 10, 20, 640,
    // 480 has X 10, Y 20, Width 640 and Height 480, under keys 14, 15, 10 and 11.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), X, Y, Width, Height),
        TSL_ROW((2, 4, 6, 8)),
        TSL_ROW((3), WindowStyle),
        TSL_ROW((5), WindowHandle),
        TSL_ROW((7), Shown),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackVideoSettings", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackVideoSettingsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Width, 10),
        TSL_FIELD(Height, 11),
        TSL_FIELD(WindowStyle, 12),
        TSL_FIELD(WindowHandle, 13),
        TSL_FIELD(X, 14),
        TSL_FIELD(Y, 15),
        TSL_FIELD(Shown, 16),
    };
    // The counterpart of the request's table: request type 2 has no fields, while result type 2
    // has the four rectangle fields. A field moved to another type in one table needs the matching
    // change in the other.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 5, 7)),
        TSL_ROW((2), X, Y, Width, Height),
        TSL_ROW((4), WindowStyle),
        TSL_ROW((6), WindowHandle),
        TSL_ROW((8), Shown),
    };
    // This name ends in ResultByType, unlike the class name, so it can't be derived from the
    // class.
    static constexpr MessageDescriptor descriptor{"FoundPlaybackVideoSettingsResultByType", fields, rows};
};

// The parameters follow the row order, position before size, while the initializers follow the
// member declarations. All four are plain longs, so the compiler won't notice swapped arguments.
CTarselMessageFoundPlaybackVideoSettings::CTarselMessageFoundPlaybackVideoSettings(
    CTarselMessageFoundPlaybackVideoSettingsMessageType type, long X, long Y, long Width, long Height)
    : Tarsel::CTarselMessageTypes(type), m_Width(Width), m_Height(Height), m_X(X), m_Y(Y)
{
}

// Serves the four asking types. The type is the whole content here; the fields keep the zero and
// false defaults from their declarations.
CTarselMessageFoundPlaybackVideoSettings::CTarselMessageFoundPlaybackVideoSettings(
    CTarselMessageFoundPlaybackVideoSettingsMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageFoundPlaybackVideoSettings::CTarselMessageFoundPlaybackVideoSettings(
    CTarselMessageFoundPlaybackVideoSettingsMisc2MessageType type, long WindowStyle)
    : Tarsel::CTarselMessageTypes(type), m_WindowStyle(WindowStyle)
{
}

CTarselMessageFoundPlaybackVideoSettings::CTarselMessageFoundPlaybackVideoSettings(
    CTarselMessageFoundPlaybackVideoSettingsMisc3MessageType type, long WindowHandle)
    : Tarsel::CTarselMessageTypes(type), m_WindowHandle(WindowHandle)
{
}

CTarselMessageFoundPlaybackVideoSettings::CTarselMessageFoundPlaybackVideoSettings(
    CTarselMessageFoundPlaybackVideoSettingsMisc4MessageType type, bool Shown)
    : Tarsel::CTarselMessageTypes(type), m_Shown(Shown)
{
}

TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettings::GetWidth() const, Width)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettings::GetHeight() const, Height)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettings::GetWindowStyle() const, WindowStyle)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettings::GetWindowHandle() const, WindowHandle)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettings::GetX() const, X)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettings::GetY() const, Y)
TSL_GETTER(bool CTarselMessageFoundPlaybackVideoSettings::GetShown() const, Shown)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackVideoSettings, "{663327C6-B232-4C77-8B1C-064DA2E80873}")

TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettingsResult::GetWidth() const, Width)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetWidth(long Width), Width)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettingsResult::GetHeight() const, Height)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetHeight(long Height), Height)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettingsResult::GetWindowStyle() const, WindowStyle)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetWindowStyle(long WindowStyle), WindowStyle)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettingsResult::GetWindowHandle() const, WindowHandle)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetWindowHandle(long WindowHandle), WindowHandle)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettingsResult::GetX() const, X)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetX(long X), X)
TSL_GETTER(long CTarselMessageFoundPlaybackVideoSettingsResult::GetY() const, Y)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetY(long Y), Y)
TSL_GETTER(bool CTarselMessageFoundPlaybackVideoSettingsResult::GetShown() const, Shown)
TSL_SETTER(void CTarselMessageFoundPlaybackVideoSettingsResult::SetShown(bool Shown), Shown)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackVideoSettingsResult, "{5D30DDE0-453A-4474-B25D-987B7DEE4761}")
