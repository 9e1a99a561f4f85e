/*
 * Lays out and implements a request that carries one burn option, and the result that answers it.
 * The type number given to a constructor decides which member is filled, and the layout row for
 * that number names the same field, so constructor, row and getter have to agree on every type.
 * The result's layout is keyed by the same six numbers, though it has a field for type 1 alone.
 */
#include "TarselMessageCDExportBurnOptions.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportBurnOptions)
{
    // Each name here matches an m_ member of the class and has a number of its own, 10 to 15
    // without a repeat. A new option needs an entry here, a row below, a member and a constructor.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Format, 10),
        TSL_FIELD(Lock, 11),
        TSL_FIELD(Eject, 12),
        TSL_FIELD(TrackGap, 13),
        TSL_FIELD(Normalize, 14),
        TSL_FIELD(ID3v1, 15),
    };
    // One field per row: a message of type 4 has TrackGap and none of the other five.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Format),
        TSL_ROW((2), Lock),
        TSL_ROW((3), Eject),
        TSL_ROW((4), TrackGap),
        TSL_ROW((5), Normalize),
        TSL_ROW((6), ID3v1),
    };
    static constexpr MessageDescriptor descriptor{"CDExportBurnOptions", fields, rows};
};

// The answer to the format carries the track limit; the other options' answers nothing.
TSL_LAYOUT(CTarselMessageCDExportBurnOptionsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TrackLimit, 10),
    };
    // The second row covers types 2 through 6 and names no field, so all six request types have a
    // row even though five of them bring no data back.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TrackLimit),
        TSL_ROW((TSL_TYPES(2, 6))),
    };
    static constexpr MessageDescriptor descriptor{"CDExportBurnOptionsResultByType", fields, rows};
};

using CDExportBurnOptions = CTarselMessageCDExportBurnOptions;

CDExportBurnOptions::CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMessageType type, long Format)
    : Tarsel::CTarselMessageTypes(type), m_Format(Format)
{
}

CDExportBurnOptions::CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc1MessageType type,
                                                       bool Lock)
    : Tarsel::CTarselMessageTypes(type), m_Lock(Lock)
{
}

CDExportBurnOptions::CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc2MessageType type,
                                                       bool Eject)
    : Tarsel::CTarselMessageTypes(type), m_Eject(Eject)
{
}

// Takes a long just as the Format constructor does, so the enum type of the first argument alone
// picks between them. Type4 with 150 sets m_TrackGap to 150 and leaves m_Format at 0.
CDExportBurnOptions::CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc3MessageType type,
                                                       long TrackGap)
    : Tarsel::CTarselMessageTypes(type), m_TrackGap(TrackGap)
{
}

CDExportBurnOptions::CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc4MessageType type,
                                                       bool Normalize)
    : Tarsel::CTarselMessageTypes(type), m_Normalize(Normalize)
{
}

CDExportBurnOptions::CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc5MessageType type,
                                                       bool ID3v1)
    : Tarsel::CTarselMessageTypes(type), m_ID3v1(ID3v1)
{
}

TSL_GETTER(long CDExportBurnOptions::GetFormat() const, Format)
TSL_GETTER(bool CDExportBurnOptions::GetLock() const, Lock)
TSL_GETTER(bool CDExportBurnOptions::GetEject() const, Eject)
TSL_GETTER(long CDExportBurnOptions::GetTrackGap() const, TrackGap)
TSL_GETTER(bool CDExportBurnOptions::GetNormalize() const, Normalize)
TSL_GETTER(bool CDExportBurnOptions::GetID3v1() const, ID3v1)

TSL_DEFINE_REQUEST(CTarselMessageCDExportBurnOptions, "{4EBAB857-3158-11DA-94E4-00E08161165F}")

TSL_GETTER(long CTarselMessageCDExportBurnOptionsResult::GetTrackLimit() const, TrackLimit)
TSL_SETTER(void CTarselMessageCDExportBurnOptionsResult::SetTrackLimit(long TrackLimit), TrackLimit)

TSL_DEFINE_MESSAGE(CTarselMessageCDExportBurnOptionsResult, "{645607F6-3158-11DA-94E4-00E08161165F}")
