/*
 * Gives the framework the layout of a batch command, which consists of its type and the batch it
 * is meant for. The three types share one enum, one constructor and one row, so they differ by
 * number alone.
 */
#include "TarselMessageFoundNoxTranscoderCommands.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries BatchID whatever the type; scripts know types 1 to 3.
TSL_LAYOUT(CTarselMessageFoundNoxTranscoderCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), BatchID),
    };
    // BagAnyType separates the bag from the rows: the row above limits what scripts know, not what
    // the bag carries.
    static constexpr MessageDescriptor descriptor{"FoundNoxTranscoderCommands", fields, rows, BagAnyType};
};

CTarselMessageFoundNoxTranscoderCommands::CTarselMessageFoundNoxTranscoderCommands(
    CTarselMessageFoundNoxTranscoderCommandsMessageType type, long BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundNoxTranscoderCommands::GetBatchID() const, BatchID)

TSL_DEFINE_MESSAGE(CTarselMessageFoundNoxTranscoderCommands, "{6CDEEFEE-91ED-45F8-A721-D312E8C8B9F8}")
