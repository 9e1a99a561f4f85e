/*
 * Defines the preferences request and its result as tables plus accessors. Seven request types
 * share one class, and the rows say which fields belong to each; the constructors fill the same
 * fields the rows list. The result's rows cover the same seven type numbers, so a request and its
 * answer are read side by side: type 4 sends Category and is answered with SubCategoryList. A
 * change to a type therefore touches the enum, the constructor and both row tables.
 */
#include "TarselMessageCoreAppLogicPreferencesSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicPreferencesSync)
{
    // Each key is used once within this layout. The result's layout starts again at 10, so a key
    // identifies a field only together with its message.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Name, 10),
        TSL_FIELD(Value, 11),
        TSL_FIELD(SaveNow, 12),
        TSL_FIELD(Category, 13),
    };
    // TSL_TYPES(4, 6) is an inclusive range: it stands for types 4, 5 and 6, the three that the
    // header groups under the constructor taking a Category.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), Name),
        TSL_ROW((3), Name, Value, SaveNow),
        TSL_ROW((TSL_TYPES(4, 6)), Category),
        TSL_ROW((7), Value),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicPreferencesSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageCoreAppLogicPreferencesSyncResult)
{
    // ItemValueList has no key and appears in no row, unlike the three fields above it, which is
    // why its accessors further down use the plain macros.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Value, 10),
        TSL_FIELD(SubCategoryList, 11),
        TSL_FIELD(ItemNameList, 12),
        TSL_COPY_ONLY(ItemValueList, TSL_NO_KEY),
    };
    // Types 3, 6 and 7 have a row without fields: they are known types whose answer adds no field
    // from this table. Type 5 answers with item names, types 1 and 2 with a single value.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), Value),
        TSL_ROW((3, 6, 7)),
        TSL_ROW((4), SubCategoryList),
        TSL_ROW((5), ItemNameList),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicPreferencesSyncResultByType", fields, rows};
};

CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMessageType type, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name))
{
}

// The only constructor that sets SaveNow; with the others the member keeps its default of false.
CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMisc1MessageType type, std::wstring Name, std::wstring Value, bool SaveNow)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_Value(std::move(Value)), m_SaveNow(SaveNow)
{
}

CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMisc2MessageType type, std::wstring Category)
    : Tarsel::CTarselMessageTypes(type), m_Category(std::move(Category))
{
}

// Takes a single string just as the Name and Category constructors do, so the enum type of the
// first argument is what selects this one and routes the string to m_Value.
CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMisc3MessageType type, std::wstring Value)
    : Tarsel::CTarselMessageTypes(type), m_Value(std::move(Value))
{
}

// No field here belongs to all seven types, so these use TSL_GETTER rather than the plain form.
// Name, for example, belongs to types 1 to 3 and Category to types 4 to 6.
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicPreferencesSync::GetName() const, Name)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicPreferencesSync::GetValue() const, Value)
TSL_GETTER(bool CTarselMessageCoreAppLogicPreferencesSync::GetSaveNow() const, SaveNow)
TSL_GETTER(std::wstring CTarselMessageCoreAppLogicPreferencesSync::GetCategory() const, Category)

TSL_DEFINE_REQUEST(CTarselMessageCoreAppLogicPreferencesSync, "{1EFF0FD9-53C8-429B-9718-10B526B17726}")

TSL_GETTER(std::wstring CTarselMessageCoreAppLogicPreferencesSyncResult::GetValue() const, Value)
TSL_SETTER(void CTarselMessageCoreAppLogicPreferencesSyncResult::SetValue(std::wstring Value), Value)
TSL_GETTER(std::vector<std::wstring> CTarselMessageCoreAppLogicPreferencesSyncResult::GetSubCategoryList() const,
           SubCategoryList)
TSL_SETTER(
    void CTarselMessageCoreAppLogicPreferencesSyncResult::SetSubCategoryList(std::vector<std::wstring> SubCategoryList),
    SubCategoryList)
TSL_PUSHER(void CTarselMessageCoreAppLogicPreferencesSyncResult::PushSubCategoryList(const std::wstring& SubCategory),
           SubCategoryList, SubCategory)
TSL_GETTER(std::vector<std::wstring> CTarselMessageCoreAppLogicPreferencesSyncResult::GetItemNameList() const,
           ItemNameList)
TSL_SETTER(
    void CTarselMessageCoreAppLogicPreferencesSyncResult::SetItemNameList(std::vector<std::wstring> ItemNameList),
    ItemNameList)
TSL_PUSHER(void CTarselMessageCoreAppLogicPreferencesSyncResult::PushItemNameList(const std::wstring& ItemName),
           ItemNameList, ItemName)

TSL_PLAIN_GETTER(std::vector<std::wstring> CTarselMessageCoreAppLogicPreferencesSyncResult::GetItemValueList() const,
                 ItemValueList)

TSL_PLAIN_SETTER(
    void CTarselMessageCoreAppLogicPreferencesSyncResult::SetItemValueList(std::vector<std::wstring> ItemValueList),
    ItemValueList)

TSL_PLAIN_PUSHER(void CTarselMessageCoreAppLogicPreferencesSyncResult::PushItemValueList(const std::wstring& ItemValue),
                 ItemValueList, ItemValue)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicPreferencesSyncResult, "{857E7931-DA43-44C0-B5DF-9D9ACE10BEE6}")
