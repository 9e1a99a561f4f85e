/*
 * Defines an asynchronous command aimed at one batch. The type says which command it is, and the
 * constructor stores the batch's number beside it.
 */
#include "TarselMessageTranscoderAppLogicCommands.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries BatchID whatever the type; scripts know types 1 to 3.
TSL_LAYOUT(CTarselMessageTranscoderAppLogicCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
    };
    // The three types share one row, as each carries the same single field under key 10.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), BatchID),
    };
    static constexpr MessageDescriptor descriptor{"TranscoderAppLogicCommands", fields, rows, BagAnyType};
};

CTarselMessageTranscoderAppLogicCommands::CTarselMessageTranscoderAppLogicCommands(
    CTarselMessageTranscoderAppLogicCommandsMessageType type, long BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageTranscoderAppLogicCommands::GetBatchID() const, BatchID)

TSL_DEFINE_MESSAGE(CTarselMessageTranscoderAppLogicCommands, "{99BB7B50-A60A-4B94-A39C-0E483F0DF2D3}")
