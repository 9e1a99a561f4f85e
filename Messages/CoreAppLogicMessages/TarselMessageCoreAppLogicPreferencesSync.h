// Preferences: reads or writes a preference by name, or lists a category's
// sub-categories and item names; the result answers with a value or a list.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Pairs a preferences request with its result. The request names the result as a template argument
// of its base and the result names the request in TSL_RESULT, so this declaration has to come
// first. Callers pick a type, which fixes the constructor and the fields they must supply; the
// answering side fills the result through a setter, or item by item through a push method.
class CTarselMessageCoreAppLogicPreferencesSyncResult;

class TSL_API CTarselMessageCoreAppLogicPreferencesSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicPreferencesSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The enums are split by argument list, not by purpose: types that share a list of fields
    // share an enum, and the enum selects the constructor. The enumerators are unscoped, so their
    // names have to stay unique across all four enums.
    enum CTarselMessageCoreAppLogicPreferencesSyncMessageType : long { Type1 = 1, Type2 = 2 };
    enum CTarselMessageCoreAppLogicPreferencesSyncMisc1MessageType : long { Type3 = 3 };
    enum CTarselMessageCoreAppLogicPreferencesSyncMisc2MessageType : long { Type4 = 4, Type5 = 5, Type6 = 6 };
    enum CTarselMessageCoreAppLogicPreferencesSyncMisc3MessageType : long { Type7 = 7 };

    // A plain number does not convert to these enums, so a caller has to name an enumerator such
    // as Type1.
    TSL_MESSAGE(CTarselMessageCoreAppLogicPreferencesSync)
    CTarselMessageCoreAppLogicPreferencesSync(CTarselMessageCoreAppLogicPreferencesSyncMessageType type,
                                              std::wstring Name);
    CTarselMessageCoreAppLogicPreferencesSync(CTarselMessageCoreAppLogicPreferencesSyncMisc1MessageType type,
                                              std::wstring Name, std::wstring Value, bool SaveNow);
    CTarselMessageCoreAppLogicPreferencesSync(CTarselMessageCoreAppLogicPreferencesSyncMisc2MessageType type,
                                              std::wstring Category);
    CTarselMessageCoreAppLogicPreferencesSync(CTarselMessageCoreAppLogicPreferencesSyncMisc3MessageType type,
                                              std::wstring Value);

    std::wstring GetName() const;
    std::wstring GetValue() const;
    bool GetSaveNow() const;
    std::wstring GetCategory() const;

private:
    std::wstring m_Name;
    std::wstring m_Value;
    // Stays false unless the type 3 constructor sets it.
    bool m_SaveNow = false;
    std::wstring m_Category;
};

class TSL_API CTarselMessageCoreAppLogicPreferencesSyncResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicPreferencesSyncResult, CTarselMessageCoreAppLogicPreferencesSync)

    std::wstring GetValue() const;
    void SetValue(std::wstring Value);

    // Returns a copy of the list, so changes made to it do not reach the message; use the setter
    // or the push method for that.
    std::vector<std::wstring> GetSubCategoryList() const;
    void SetSubCategoryList(std::vector<std::wstring> SubCategoryList);
    void PushSubCategoryList(const std::wstring& SubCategory);

    std::vector<std::wstring> GetItemNameList() const;
    // Takes the whole list by value, whereas the push method takes one name at a time.
    void SetItemNameList(std::vector<std::wstring> ItemNameList);
    void PushItemNameList(const std::wstring& ItemName);

    // Travels only with copies of the message: neither bags nor script objects carry it.
    std::vector<std::wstring> GetItemValueList() const;
    void SetItemValueList(std::vector<std::wstring> ItemValueList);
    void PushItemValueList(const std::wstring& ItemValue);

private:
    std::wstring m_Value;
    std::vector<std::wstring> m_SubCategoryList;
    std::vector<std::wstring> m_ItemNameList;
    // Kept apart from m_ItemNameList, and nothing in this class ties the lengths of the two lists
    // together.
    std::vector<std::wstring> m_ItemValueList;
};
