/*
 * Defines the request that initializes the database and its result, which has no fields of its
 * own. The request's type decides whether it carries a text, a path or nothing, and three
 * constructors mirror those three shapes. Only the member that matches the type is filled; the
 * other stays an empty string.
 */
#include "TarselMessageFoundDatabaseInitialization.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseInitialization = CTarselMessageFoundDatabaseInitialization;

TSL_LAYOUT(CTarselMessageFoundDatabaseInitialization)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Various, 10),
        TSL_FIELD(Path, 11),
    };
    // Types 2, 3 and 5 share one row because they carry the same field, so the numbers in a row
    // need not be consecutive. Type 4 is listed without fields.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Various),
        TSL_ROW((2, 3, 5), Path),
        TSL_ROW((4)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseInitialization", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseInitializationResult)
{
    // A single row stands for the request types 1 to 5, since none of them brings back a field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5))),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseInitializationResultByType", rows};
};

FoundDatabaseInitialization::CTarselMessageFoundDatabaseInitialization(
    CTarselMessageFoundDatabaseInitializationMessageType type, std::wstring Various)
    : Tarsel::CTarselMessageTypes(type), m_Various(std::move(Various))
{
}

FoundDatabaseInitialization::CTarselMessageFoundDatabaseInitialization(
    CTarselMessageFoundDatabaseInitializationMisc1MessageType type, std::wstring Path)
    : Tarsel::CTarselMessageTypes(type), m_Path(std::move(Path))
{
}

FoundDatabaseInitialization::CTarselMessageFoundDatabaseInitialization(
    CTarselMessageFoundDatabaseInitializationMisc2MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Neither text belongs to all types, so both use the non-plain getter.
TSL_GETTER(const std::wstring& FoundDatabaseInitialization::GetVarious() const, Various)
TSL_GETTER(const std::wstring& FoundDatabaseInitialization::GetPath() const, Path)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseInitialization, "{35A8F5B5-92A6-49EB-A3C1-CDB401C30B88}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseInitializationResult, "{B4E2CBE9-B158-4EFF-B7E9-73E9DEC96C6D}")
