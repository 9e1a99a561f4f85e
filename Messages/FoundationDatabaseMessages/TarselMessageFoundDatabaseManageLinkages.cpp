/*
 * Defines the linkage request and its result: the field table, the fields that go with each
 * message type, the constructors and the getters. A constructor hands its type to the base and
 * fills the members listed in that type's row, leaving the others at 0.
 */
#include "TarselMessageFoundDatabaseManageLinkages.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseManageLinkages = CTarselMessageFoundDatabaseManageLinkages;

TSL_LAYOUT(CTarselMessageFoundDatabaseManageLinkages)
{
    // Ids are unique within this table but start again in other messages: 10 is ChildId here and
    // Name in the playlist request.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ChildId, 10),
        TSL_FIELD(ParentId, 11),
        TSL_FIELD(ObjectId, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ChildId, ParentId),
        TSL_ROW((2), ObjectId),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManageLinkages", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseManageLinkagesResult)
{
    // Both types need a row even though neither carries a field, hence no field table here.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManageLinkagesResultByType", rows};
};

FoundDatabaseManageLinkages::CTarselMessageFoundDatabaseManageLinkages(
    CTarselMessageFoundDatabaseManageLinkagesMessageType type, long ChildId, long ParentId)
    : Tarsel::CTarselMessageTypes(type), m_ChildId(ChildId), m_ParentId(ParentId)
{
}

FoundDatabaseManageLinkages::CTarselMessageFoundDatabaseManageLinkages(
    CTarselMessageFoundDatabaseManageLinkagesMisc1MessageType type, long ObjectId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectId(ObjectId)
{
}

TSL_GETTER(long FoundDatabaseManageLinkages::GetChildId() const, ChildId)
TSL_GETTER(long FoundDatabaseManageLinkages::GetParentId() const, ParentId)
TSL_GETTER(long FoundDatabaseManageLinkages::GetObjectId() const, ObjectId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseManageLinkages, "{0F28EAA5-C9A1-4DD3-B52B-AD57E0EB6E97}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseManageLinkagesResult, "{18C17DCD-A005-47FE-A7AB-6794F35CCF18}")
