/*
 * Describes and builds a command with five shapes spread over six types, with text in every field.
 * The type argument selects a constructor, which moves its strings into the members that the
 * type's row lists; the other members stay empty. Receivers read the type first and then the
 * getters that belong to it. Some fields serve more than one type, so a change to such a field
 * touches several commands at once.
 */
#include "TarselMessageKIVBrowserHookCommands.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKIVBrowserHookCommands)
{
    // Fifteen fields share one key range, 10 to 24, across all types. Param1 to Param3 have one
    // key each, 16 to 18, whether they come with type 4 or type 6.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(URL, 10),
        TSL_FIELD(Method, 11),
        TSL_FIELD(Param, 12),
        TSL_FIELD(Behavior, 13),
        TSL_FIELD(TransType, 14),
        TSL_FIELD(Priority, 15),
        TSL_FIELD(Param1, 16),
        TSL_FIELD(Param2, 17),
        TSL_FIELD(Param3, 18),
        TSL_FIELD(identifier1, 19),
        TSL_FIELD(identifier2, 20),
        TSL_FIELD(updateName, 21),
        TSL_FIELD(newValue, 22),
        TSL_FIELD(Action, 23),
        TSL_FIELD(ClientParam, 24),
    };
    // Each row must name the same fields as the constructor for its types. Param and Param1 are
    // different fields: type 1 uses the first, types 4 and 6 the second.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), URL, Method, Param, Behavior),
        TSL_ROW((2, 3), URL),
        TSL_ROW((4), TransType, Priority, Param1, Param2, Param3),
        TSL_ROW((5), identifier1, identifier2, updateName, newValue),
        TSL_ROW((6), Action, ClientParam, Param1, Param2, Param3),
    };
    static constexpr MessageDescriptor descriptor{"KIVBrowserHookCommands", fields, rows};
};

using KIVBrowserHookCommands = CTarselMessageKIVBrowserHookCommands;

// The alias shortens only the qualifier; the constructor is still named by the real class name.
// The four strings are positional, so swapping Method and Param would compile and put each under
// the other's key.
KIVBrowserHookCommands::CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMessageType type,
                                                             std::wstring URL, std::wstring Method, std::wstring Param,
                                                             std::wstring Behavior)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL)), m_Method(std::move(Method)), m_Param(std::move(Param)),
      m_Behavior(std::move(Behavior))
{
}

// Types 2 and 3 have the same content, so a receiver has nothing but the type to tell them apart.
KIVBrowserHookCommands::CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc1MessageType type,
                                                             std::wstring URL)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL))
{
}

// Like the type 6 constructor, this one takes five strings after the type; the enum alone decides
// which of the two is called.
KIVBrowserHookCommands::CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc2MessageType type,
                                                             std::wstring TransType, std::wstring Priority,
                                                             std::wstring Param1, std::wstring Param2,
                                                             std::wstring Param3)
    : Tarsel::CTarselMessageTypes(type), m_TransType(std::move(TransType)), m_Priority(std::move(Priority)),
      m_Param1(std::move(Param1)), m_Param2(std::move(Param2)), m_Param3(std::move(Param3))
{
}

KIVBrowserHookCommands::CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc3MessageType type,
                                                             std::wstring identifier1, std::wstring identifier2,
                                                             std::wstring updateName, std::wstring newValue)
    : Tarsel::CTarselMessageTypes(type), m_identifier1(std::move(identifier1)), m_identifier2(std::move(identifier2)),
      m_updateName(std::move(updateName)), m_newValue(std::move(newValue))
{
}

// Action and ClientParam come first in the parameters and in the row but last among the
// initializers, since members are initialized in declaration order. Listing them as the parameters
// stand would change nothing at run time and could only draw a compiler warning.
KIVBrowserHookCommands::CTarselMessageKIVBrowserHookCommands(CTarselMessageKIVBrowserHookCommandsMisc4MessageType type,
                                                             std::wstring Action, std::wstring ClientParam,
                                                             std::wstring Param1, std::wstring Param2,
                                                             std::wstring Param3)
    : Tarsel::CTarselMessageTypes(type), m_Param1(std::move(Param1)), m_Param2(std::move(Param2)),
      m_Param3(std::move(Param3)), m_Action(std::move(Action)), m_ClientParam(std::move(ClientParam))
{
}

// Each definition must repeat the signature from the class exactly; the last macro argument names
// the field, which is what links a getter to its entry in the layout.
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetURL() const, URL)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetMethod() const, Method)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetParam() const, Param)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetBehavior() const, Behavior)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetTransType() const, TransType)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetPriority() const, Priority)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetParam1() const, Param1)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetParam2() const, Param2)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetParam3() const, Param3)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::Getidentifier1() const, identifier1)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::Getidentifier2() const, identifier2)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetupdateName() const, updateName)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetnewValue() const, newValue)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetAction() const, Action)
TSL_GETTER(const std::wstring& KIVBrowserHookCommands::GetClientParam() const, ClientParam)

TSL_DEFINE_MESSAGE(CTarselMessageKIVBrowserHookCommands, "{A99B8F24-A230-4F3A-A84A-62F1BC8B1625}")
