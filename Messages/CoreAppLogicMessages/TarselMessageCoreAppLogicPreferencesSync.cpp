#include "TarselMessageCoreAppLogicPreferencesSync.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicPreferencesSyncResult>;

CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMessageType type, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name))
{
}

CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMisc1MessageType type, std::wstring Name, std::wstring Value,
    bool SaveNow)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_Value(std::move(Value)), m_SaveNow(SaveNow)
{
}

CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMisc2MessageType type, std::wstring Category)
    : Tarsel::CTarselMessageTypes(type), m_Category(std::move(Category))
{
}

CTarselMessageCoreAppLogicPreferencesSync::CTarselMessageCoreAppLogicPreferencesSync(
    CTarselMessageCoreAppLogicPreferencesSyncMisc3MessageType type, std::wstring Value)
    : Tarsel::CTarselMessageTypes(type), m_Value(std::move(Value))
{
}

std::wstring CTarselMessageCoreAppLogicPreferencesSync::GetName() const
{
    TSL_REQUIRE_GET(Name);
    return m_Name;
}

std::wstring CTarselMessageCoreAppLogicPreferencesSync::GetValue() const
{
    TSL_REQUIRE_GET(Value);
    return m_Value;
}

bool CTarselMessageCoreAppLogicPreferencesSync::GetSaveNow() const
{
    TSL_REQUIRE_GET(SaveNow);
    return m_SaveNow;
}

std::wstring CTarselMessageCoreAppLogicPreferencesSync::GetCategory() const
{
    TSL_REQUIRE_GET(Category);
    return m_Category;
}

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicPreferencesSync::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(Name, 10),
        TSL_FIELD(Value, 11),
        TSL_FIELD(SaveNow, 12),
        TSL_FIELD(Category, 13),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2), Name),
        TSL_ROW((3), Name, Value, SaveNow),
        TSL_ROW((TSL_TYPES(4, 6)), Category),
        TSL_ROW((7), Value),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicPreferencesSync", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicPreferencesSync, "{1EFF0FD9-53C8-429B-9718-10B526B17726}")

std::wstring CTarselMessageCoreAppLogicPreferencesSyncResult::GetValue() const
{
    TSL_REQUIRE_GET(Value);
    return m_Value;
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::SetValue(std::wstring Value)
{
    TSL_REQUIRE_SET(Value);
    m_Value = std::move(Value);
}

std::vector<std::wstring> CTarselMessageCoreAppLogicPreferencesSyncResult::GetSubCategoryList() const
{
    TSL_REQUIRE_GET(SubCategoryList);
    return m_SubCategoryList;
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::SetSubCategoryList(std::vector<std::wstring> SubCategoryList)
{
    TSL_REQUIRE_SET(SubCategoryList);
    m_SubCategoryList = std::move(SubCategoryList);
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::PushSubCategoryList(const std::wstring& SubCategory)
{
    TSL_REQUIRE_SET(SubCategoryList);
    m_SubCategoryList.push_back(SubCategory);
}

std::vector<std::wstring> CTarselMessageCoreAppLogicPreferencesSyncResult::GetItemNameList() const
{
    TSL_REQUIRE_GET(ItemNameList);
    return m_ItemNameList;
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::SetItemNameList(std::vector<std::wstring> ItemNameList)
{
    TSL_REQUIRE_SET(ItemNameList);
    m_ItemNameList = std::move(ItemNameList);
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::PushItemNameList(const std::wstring& ItemName)
{
    TSL_REQUIRE_SET(ItemNameList);
    m_ItemNameList.push_back(ItemName);
}

std::vector<std::wstring> CTarselMessageCoreAppLogicPreferencesSyncResult::GetItemValueList() const
{
    return m_ItemValueList;
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::SetItemValueList(std::vector<std::wstring> ItemValueList)
{
    m_ItemValueList = std::move(ItemValueList);
}

void CTarselMessageCoreAppLogicPreferencesSyncResult::PushItemValueList(const std::wstring& ItemValue)
{
    m_ItemValueList.push_back(ItemValue);
}

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicPreferencesSyncResult::Descriptor()
{
    // ItemValueList has no entry: it travels only with copies.
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(Value, 10),
        TSL_FIELD(SubCategoryList, 11),
        TSL_FIELD(ItemNameList, 12),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1, 2), Value),
        TSL_ROW((3, 6, 7)),
        TSL_ROW((4), SubCategoryList),
        TSL_ROW((5), ItemNameList),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicPreferencesSyncResultByType", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicPreferencesSyncResult, "{857E7931-DA43-44C0-B5DF-9D9ACE10BEE6}")
