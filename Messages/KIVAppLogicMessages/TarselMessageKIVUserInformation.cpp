/*
 * Describes the fields of the user information request and its result, and generates their
 * accessors and definitions through the framework's macros. A request constructor stores the type
 * value and the arguments of that type, and the row for the type in the layout table lists the
 * same fields. The result has a table with the same type values 1 to 5 and is filled through
 * setters. Constructor, table row and member therefore have to change together when a type gains a
 * field.
 */
#include "TarselMessageKIVUserInformation.h"

#include "Messages/framework/MessageDefinition.h"

// Field numbers have meaning just within their own message: 11 is tokenType here but IDToken in
// the result below.
TSL_LAYOUT(CTarselMessageKIVUserInformation)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PrivType, 10),
        TSL_FIELD(tokenType, 11),
        TSL_FIELD(IDToken, 12),
        TSL_FIELD(action, 13),
        TSL_FIELD(preferenceName, 14),
    };
    // Each row pairs a type value with the fields that belong to it. Type 3 repeats tokenType from
    // type 2 and adds IDToken, matching the constructor that takes both strings.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), PrivType),
        TSL_ROW((2), tokenType),
        TSL_ROW((3), tokenType, IDToken),
        TSL_ROW((4), action),
        TSL_ROW((5), preferenceName),
    };
    // Static storage keeps the tables and the descriptor alive after this function has returned.
    static constexpr MessageDescriptor descriptor{"KIVUserInformation", fields, rows};
};

TSL_LAYOUT(CTarselMessageKIVUserInformationResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Status, 10),
        TSL_FIELD(IDToken, 11),
        TSL_FIELD(result, 12),
        TSL_FIELD(preferenceValue, 13),
    };
    // The row for type 3 is empty, so that answer has no field of its own and consists of what the
    // base result class carries.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Status),
        TSL_ROW((2), IDToken),
        TSL_ROW((3)),
        TSL_ROW((4), result),
        TSL_ROW((5), preferenceValue),
    };
    static constexpr MessageDescriptor descriptor{"KIVUserInformationResultByType", fields, rows};
};

using KIVUserInformation = CTarselMessageKIVUserInformation;

// Types 1, 2, 4 and 5 each take a single string, so the enum type of the first argument decides
// which member receives it. The string comes in by value and is moved, which spares a second copy.
KIVUserInformation::CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMessageType type,
                                                     std::wstring PrivType)
    : Tarsel::CTarselMessageTypes(type), m_PrivType(std::move(PrivType))
{
}

KIVUserInformation::CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc1MessageType type,
                                                     std::wstring tokenType)
    : Tarsel::CTarselMessageTypes(type), m_tokenType(std::move(tokenType))
{
}

// The one constructor that fills two members. Both arguments are strings, so swapping them would
// still compile.
KIVUserInformation::CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc2MessageType type,
                                                     std::wstring tokenType, std::wstring IDToken)
    : Tarsel::CTarselMessageTypes(type), m_tokenType(std::move(tokenType)), m_IDToken(std::move(IDToken))
{
}

KIVUserInformation::CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc3MessageType type,
                                                     std::wstring action)
    : Tarsel::CTarselMessageTypes(type), m_action(std::move(action))
{
}

KIVUserInformation::CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc4MessageType type,
                                                     std::wstring preferenceName)
    : Tarsel::CTarselMessageTypes(type), m_preferenceName(std::move(preferenceName))
{
}

// This getter returns a copy, while the four below it return references that depend on the message
// staying alive.
TSL_GETTER(std::wstring KIVUserInformation::GetPrivType() const, PrivType)
TSL_GETTER(const std::wstring& KIVUserInformation::GettokenType() const, tokenType)
TSL_GETTER(const std::wstring& KIVUserInformation::GetIDToken() const, IDToken)
TSL_GETTER(const std::wstring& KIVUserInformation::Getaction() const, action)
TSL_GETTER(const std::wstring& KIVUserInformation::GetpreferenceName() const, preferenceName)

TSL_DEFINE_REQUEST(CTarselMessageKIVUserInformation, "{7383E579-C2CA-4E90-9014-184A8D51B2F0}")

using KIVUserInformationResult = CTarselMessageKIVUserInformationResult;

TSL_GETTER(std::wstring KIVUserInformationResult::GetStatus() const, Status)
TSL_SETTER(void KIVUserInformationResult::SetStatus(std::wstring Status), Status)
TSL_GETTER(const std::wstring& KIVUserInformationResult::GetIDToken() const, IDToken)
TSL_SETTER(void KIVUserInformationResult::SetIDToken(const std::wstring& IDToken), IDToken)
TSL_GETTER(bool KIVUserInformationResult::Getresult() const, result)
TSL_SETTER(void KIVUserInformationResult::Setresult(bool result), result)
TSL_GETTER(const std::wstring& KIVUserInformationResult::GetpreferenceValue() const, preferenceValue)
TSL_SETTER(void KIVUserInformationResult::SetpreferenceValue(const std::wstring& preferenceValue), preferenceValue)

TSL_DEFINE_MESSAGE(CTarselMessageKIVUserInformationResult, "{00000000-0000-0000-0000-000000000000}")
