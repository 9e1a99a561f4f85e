/*
 * Defines a notice whose type is its whole content.
 */
#include "TarselMessageContentIdActivityNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageContentIdActivityNotify)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    // The descriptor is built from the rows alone: there is no field table, as C++ does not allow
    // an array with an empty initializer list and deduced size.
    static constexpr MessageDescriptor descriptor{"ContentIdActivityNotify", rows};
};

CTarselMessageContentIdActivityNotify::CTarselMessageContentIdActivityNotify(
    CTarselMessageContentIdActivityNotifyMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_MESSAGE(CTarselMessageContentIdActivityNotify, "{2773D2F8-E0F0-4124-9810-BF1A2D2778AF}")
