/*
 * Defines an asynchronous notice that carries one progress number. The constructor stores it next
 * to the type, and the tables give it key 10.
 */
#include "TarselMessagePlaybackAppLogicTransportProgressNotify.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the progress whatever the type; the script side knows 4400.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicTransportProgressNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Progress, 10),
    };
    // Lists the one type in the class's enum. BagAnyType in the descriptor frees the bag from this
    // row, so the row matters to the script side.
    static constexpr TypeRow rows[] = {
        TSL_ROW((4400), Progress),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicTransportProgressNotify", fields, rows, BagAnyType};
};

CTarselMessagePlaybackAppLogicTransportProgressNotify::CTarselMessagePlaybackAppLogicTransportProgressNotify(
    CTarselMessagePlaybackAppLogicTransportProgressNotifyMessageType type, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_Progress(Progress)
{
}

TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicTransportProgressNotify::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicTransportProgressNotify, "{0B16A1D7-4FDA-4F42-A91B-D2037464FE44}")
