/*
 * Lays out and builds a query for one of three values, and the result that brings the value back.
 * The type number links the two sides: a type 1 query carries a node type and its result a node
 * identifier, while types 2 and 3 ask without any field and get the DRM state and the registered
 * flag. The answering side fills the result through its setters.
 */
#include "TarselMessageMarlinNOXExtensionGetValue.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageMarlinNOXExtensionGetValue)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Nodetype, 10),
    };
    // Types 2 and 3 share a row because neither carries a field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Nodetype),
        TSL_ROW((2, 3)),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionGetValue", fields, rows};
};

TSL_LAYOUT(CTarselMessageMarlinNOXExtensionGetValueResult)
{
    // Numbering starts again at 10, so NodeID here and Nodetype in the query have the same number.
    // The numbers need to be distinct only within one table.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NodeID, 10),
        TSL_FIELD(DrmState, 11),
        TSL_FIELD(Registered, 12),
    };
    // One field for each type, so a type 3 result carries Registered and neither of the strings.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NodeID),
        TSL_ROW((2), DrmState),
        TSL_ROW((3), Registered),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionGetValueResultByType", fields, rows};
};

CTarselMessageMarlinNOXExtensionGetValue::CTarselMessageMarlinNOXExtensionGetValue(
    CTarselMessageMarlinNOXExtensionGetValueMessageType type, std::wstring Nodetype)
    : Tarsel::CTarselMessageTypes(type), m_Nodetype(std::move(Nodetype))
{
}

// Serves types 2 and 3, which share an enum; the node type stays empty.
CTarselMessageMarlinNOXExtensionGetValue::CTarselMessageMarlinNOXExtensionGetValue(
    CTarselMessageMarlinNOXExtensionGetValueMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Uses the type-bound getter macro rather than the plain one, as only type 1 lists this field. The
// result's accessors further down follow the same pattern.
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionGetValue::GetNodetype() const, Nodetype)

TSL_DEFINE_REQUEST(CTarselMessageMarlinNOXExtensionGetValue, "{00000000-0000-0000-0000-000000000000}")

TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionGetValueResult::GetNodeID() const, NodeID)
TSL_SETTER(void CTarselMessageMarlinNOXExtensionGetValueResult::SetNodeID(const std::wstring& NodeID), NodeID)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionGetValueResult::GetDrmState() const, DrmState)
TSL_SETTER(void CTarselMessageMarlinNOXExtensionGetValueResult::SetDrmState(const std::wstring& DrmState), DrmState)
TSL_GETTER(bool CTarselMessageMarlinNOXExtensionGetValueResult::GetRegistered() const, Registered)
TSL_SETTER(void CTarselMessageMarlinNOXExtensionGetValueResult::SetRegistered(bool Registered), Registered)

TSL_DEFINE_MESSAGE(CTarselMessageMarlinNOXExtensionGetValueResult, "{590E37B4-1C62-4561-8872-4888FA680C98}")
