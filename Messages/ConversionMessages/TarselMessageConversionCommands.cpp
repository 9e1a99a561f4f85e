/*
 * Builds the batch command and describes its layout: the type says what is ordered and BatchID
 * says which batch, moved in by the constructor and read back through the plain getter. As an
 * asynchronous message it has no result class to keep in step.
 */
#include "TarselMessageConversionCommands.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries BatchID whatever the type; scripts know types 1 to 3.
TSL_LAYOUT(CTarselMessageConversionCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), BatchID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionCommands", fields, rows, BagAnyType};
};

CTarselMessageConversionCommands::CTarselMessageConversionCommands(CTarselMessageConversionCommandsMessageType type,
                                                                   std::wstring BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageConversionCommands::GetBatchID() const, BatchID)

TSL_DEFINE_MESSAGE(CTarselMessageConversionCommands, "{3740A9E0-8970-4C99-991B-1224F9901793}")
