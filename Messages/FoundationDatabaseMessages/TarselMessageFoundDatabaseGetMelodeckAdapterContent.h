// Jukebox-adapter content request: asks the database for information on a list of
// content items and properties; the result answers with one record of 13 columns
// per item. Both stay native: no script conversion, no copies through CopyTo, a
// version of their own, and records that travel column by column from key 100.
#pragma once

#include "Messages/framework/MessageInfo.h"
#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

namespace Tarsel {
// A content property. The messages carry the values as long integers and fix no
// names: any long is a value.
enum _EDbContentProperty : long {};
}  // namespace Tarsel

// One row of content information.
struct _SContentInfo {
    long Column1 = 0;
    std::wstring Column2;
    std::wstring Column3;
    std::wstring Column4;
    std::wstring Column5;
    long Column6 = 0;
    std::wstring Column7;
    std::wstring Column8;
    long Column9 = 0;
    long Column10 = 0;
    long Column11 = 0;
    long Column12 = 0;
    std::wstring Column13;
};

class CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult;

class TSL_API CTarselMessageFoundDatabaseGetMelodeckAdapterContent
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDatabaseGetMelodeckAdapterContentMessageType : long { Type1 = 1 };

    CTarselMessageFoundDatabaseGetMelodeckAdapterContent();
    // Fills ContentList and the property codes; GetPropertyList stays empty until
    // the message is read from a bag.
    CTarselMessageFoundDatabaseGetMelodeckAdapterContent(
        CTarselMessageFoundDatabaseGetMelodeckAdapterContentMessageType type, const std::vector<long>& ContentList,
        const std::vector<Tarsel::_EDbContentProperty>& PropertyList);
    CTarselMessageFoundDatabaseGetMelodeckAdapterContent(const CTarselMessageFoundDatabaseGetMelodeckAdapterContent&) =
        default;
    CTarselMessageFoundDatabaseGetMelodeckAdapterContent&
    operator=(const CTarselMessageFoundDatabaseGetMelodeckAdapterContent&) = default;
    ~CTarselMessageFoundDatabaseGetMelodeckAdapterContent() override;

    long GetMessageId(GUID& id, std::string& name) const override;
    long SetMessageVersion(long version) override;
    long GetMessageVersion(long& version) const override;
    long SetMessageInfo(const Tarsel::CMessageInfo& info) override;
    long GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const override;
    TSL_HIDES_BASE_OVERLOADS(void CopyTo(Tarsel::CTarselMessage** out) const override;)  // does nothing

    const std::vector<long>& GetContentList() const;
    const std::vector<Tarsel::_EDbContentProperty>& GetPropertyList() const;

private:
    long m_lVersion = 1;
    std::vector<long> m_ContentList;                          // key 100
    std::vector<long> m_PropertyCodes;                        // key 101
    std::vector<Tarsel::_EDbContentProperty> m_PropertyList;  // no key
};

class TSL_API CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult : public Tarsel::CTarselMessageResult,
                                                                           public Tarsel::CTarselMessageResultTypes {
public:
    explicit CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult(
        CTarselMessageFoundDatabaseGetMelodeckAdapterContent& request);
    CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult(
        const CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult&) = default;
    CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult&
    operator=(const CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult&) = default;
    ~CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult() override;

    long GetMessageId(GUID& id, std::string& name) const override;
    long SetMessageVersion(long version) override;
    long GetMessageVersion(long& version) const override;
    long SetMessageInfo(const Tarsel::CMessageInfo& info) override;
    long GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const override;
    TSL_HIDES_BASE_OVERLOADS(void CopyTo(Tarsel::CTarselMessage** out) const override;)  // does nothing

    const std::vector<_SContentInfo>& GetContentInfo() const;
    // Replaces the records and their column lists.
    void SetContentInfo(const std::vector<_SContentInfo>& ContentInfo);

private:
    long m_lVersion = 1;
    std::vector<_SContentInfo> m_ContentInfo;  // no key: the columns travel
    // The records column by column, keys 100 to 112.
    std::vector<long> m_Column1;
    std::vector<std::wstring> m_Column2;
    std::vector<std::wstring> m_Column3;
    std::vector<std::wstring> m_Column4;
    std::vector<std::wstring> m_Column5;
    std::vector<long> m_Column6;
    std::vector<std::wstring> m_Column7;
    std::vector<std::wstring> m_Column8;
    std::vector<long> m_Column9;
    std::vector<long> m_Column10;
    std::vector<long> m_Column11;
    std::vector<long> m_Column12;
    std::vector<std::wstring> m_Column13;
};
