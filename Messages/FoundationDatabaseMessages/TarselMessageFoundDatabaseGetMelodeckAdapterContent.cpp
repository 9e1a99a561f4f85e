/*
 * Moves a content request and its answer into and out of a message bag with hand-written code
 * instead of layout tables. Each message keeps some data in two forms: one that travels, as lists
 * of simple values, and one for callers, as typed properties or whole records. Writing to a bag
 * uses the first form only; reading fills it and then rebuilds the second. SetContentInfo goes the
 * other way and derives the columns from the records. The methods that write and read a message
 * must agree on the keys and the order of the lists.
 */
#include "TarselMessageFoundDatabaseGetMelodeckAdapterContent.h"

#include "MelodeckAdapterColumns.h"
#include "Messages/framework/Accessors.h"

using FoundDatabaseGetMelodeckAdapterContent = CTarselMessageFoundDatabaseGetMelodeckAdapterContent;
using FoundDatabaseGetMelodeckAdapterContentResult = CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult;

// ---- Request ----------------------------------------------------------------------

FoundDatabaseGetMelodeckAdapterContent::CTarselMessageFoundDatabaseGetMelodeckAdapterContent()
    : Tarsel::CTarselMessageTypes(-1)
{
}

// The properties are stored as their long values, the form that goes into the bag: properties with
// the values 7 and 9 give the codes 7 and 9.
FoundDatabaseGetMelodeckAdapterContent::CTarselMessageFoundDatabaseGetMelodeckAdapterContent(
    CTarselMessageFoundDatabaseGetMelodeckAdapterContentMessageType type, const std::vector<long>& ContentList,
    const std::vector<Tarsel::_EDbContentProperty>& PropertyList)
    : Tarsel::CTarselMessageTypes(type), m_ContentList(ContentList),
      m_PropertyCodes(PropertyList.begin(), PropertyList.end())
{
}

FoundDatabaseGetMelodeckAdapterContent::~CTarselMessageFoundDatabaseGetMelodeckAdapterContent() = default;

TSL_MELODECK_ADAPTER_REQUEST_IDENTITY(FoundDatabaseGetMelodeckAdapterContent, "{CE9E4138-05D5-46BD-A0AE-5A51DDB35142}",
                                      "CTarselMessageFoundDatabaseGetMelodeckAdapterContent", 1)

long FoundDatabaseGetMelodeckAdapterContent::GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    long hr = MelodeckAdapter::AddFrameworkKeys(*this, info, name);
    // A type other than 1 is no error: a message from the default constructor, with type -1, ends
    // here with the framework keys and no lists.
    if (FAILED(hr) || GetType() != Type1) return hr;
    // The first list goes under key 100 and the next under 101, the keys that SetMessageInfo reads
    // one by one. A list put between them would shift the codes to another key.
    return MelodeckAdapter::AddColumns(info, 100, m_ContentList, m_PropertyCodes);
}

long FoundDatabaseGetMelodeckAdapterContent::SetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long hr = MelodeckAdapter::ReadFrameworkKeys(*this, info);
    // This test has to follow the framework keys. A message from the default constructor starts
    // with type -1, so an earlier test would end the read before its lists.
    if (FAILED(hr) || GetType() != Type1) return hr;
    hr = info.ReadLongVector(100, m_ContentList);
    if (FAILED(hr)) return hr;
    // The size is taken before the read because the read works on the same vector. It is 0 for a
    // message from the default constructor and 2 for one built with two properties.
    const std::size_t codes = m_PropertyCodes.size();
    hr = info.ReadLongVector(101, m_PropertyCodes);
    // On a failure here the content list has already been read but the typed list is not rebuilt,
    // so the lists need not belong together after a failed read.
    if (FAILED(hr)) return hr;
    // The typed list follows the codes, all of them, so a second read does not
    // repeat the properties of the first.
    MelodeckAdapter::RebuildRecords(
        m_PropertyList,
        codes,
        [&](std::size_t i) { return static_cast<Tarsel::_EDbContentProperty>(m_PropertyCodes[i]); },
        m_PropertyCodes);
    // FAILED is true for negative codes only, so hr may be a success code other than 0; the caller
    // gets it unchanged.
    return hr;
}

TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetMelodeckAdapterContent::GetContentList() const, ContentList)
TSL_PLAIN_GETTER(
    const std::vector<Tarsel::_EDbContentProperty>& FoundDatabaseGetMelodeckAdapterContent::GetPropertyList() const,
    PropertyList)

// ---- Result -----------------------------------------------------------------------

FoundDatabaseGetMelodeckAdapterContentResult::CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult(
    FoundDatabaseGetMelodeckAdapterContent& request)
    : Tarsel::CTarselMessageResultTypes(request)
{
}

FoundDatabaseGetMelodeckAdapterContentResult::~CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult() = default;

TSL_MELODECK_ADAPTER_IDENTITY(FoundDatabaseGetMelodeckAdapterContentResult, "{E476ADF3-151B-47DF-AB01-4E9E53BAED34}",
                              "CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult", 1)

long FoundDatabaseGetMelodeckAdapterContentResult::GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    long hr = MelodeckAdapter::AddFrameworkKeys(*this, info, name);
    // The result declares no types of its own and is built from a request, so its type is compared
    // with the enum of the request class.
    if (FAILED(hr) || GetType() != FoundDatabaseGetMelodeckAdapterContent::Type1) return hr;
    // The position of an argument fixes its key, from 100 for the first column to 112 for the
    // thirteenth. SetMessageInfo has to name the columns in the same order, or values come back in
    // the wrong member.
    return MelodeckAdapter::AddColumns(info,
                                       100,
                                       m_Column1,
                                       m_Column2,
                                       m_Column3,
                                       m_Column4,
                                       m_Column5,
                                       m_Column6,
                                       m_Column7,
                                       m_Column8,
                                       m_Column9,
                                       m_Column10,
                                       m_Column11,
                                       m_Column12,
                                       m_Column13);
}

long FoundDatabaseGetMelodeckAdapterContentResult::SetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long hr = MelodeckAdapter::ReadFrameworkKeys(*this, info);
    if (FAILED(hr) || GetType() != FoundDatabaseGetMelodeckAdapterContent::Type1) return hr;
    // The first column stands for the number of rows, which relies on all columns being equally
    // long. It is counted before ReadColumns works on the lists: 0 for a new result, 3 after
    // SetContentInfo with three records.
    const std::size_t rows = m_Column1.size();
    hr = MelodeckAdapter::ReadColumns(info,
                                      100,
                                      m_Column1,
                                      m_Column2,
                                      m_Column3,
                                      m_Column4,
                                      m_Column5,
                                      m_Column6,
                                      m_Column7,
                                      m_Column8,
                                      m_Column9,
                                      m_Column10,
                                      m_Column11,
                                      m_Column12,
                                      m_Column13);
    // After a failure the records are left as they were, so they may no longer match the columns.
    if (FAILED(hr)) return hr;
    // The records follow the whole column lists, so records and columns stay in step.
    MelodeckAdapter::RebuildRecords(
        m_ContentInfo,
        rows,
        [&](std::size_t i) -> _SContentInfo {
            // The braces fill the record by position, so the order must be that of the members of
            // _SContentInfo. Two swapped columns of the same type, such as 3 and 4, would compile
            // and exchange their values.
            return {m_Column1[i],
                    m_Column2[i],
                    m_Column3[i],
                    m_Column4[i],
                    m_Column5[i],
                    m_Column6[i],
                    m_Column7[i],
                    m_Column8[i],
                    m_Column9[i],
                    m_Column10[i],
                    m_Column11[i],
                    m_Column12[i],
                    m_Column13[i]};
        },
        m_Column1,
        m_Column2,
        m_Column3,
        m_Column4,
        m_Column5,
        m_Column6,
        m_Column7,
        m_Column8,
        m_Column9,
        m_Column10,
        m_Column11,
        m_Column12,
        m_Column13);
    return hr;
}

TSL_PLAIN_GETTER(const std::vector<_SContentInfo>& FoundDatabaseGetMelodeckAdapterContentResult::GetContentInfo() const,
                 ContentInfo)

void FoundDatabaseGetMelodeckAdapterContentResult::SetContentInfo(const std::vector<_SContentInfo>& ContentInfo)
{
    // Both forms are replaced: the columns are rebuilt from the new records.
    std::vector<_SContentInfo> records = ContentInfo;
    // One braced list can hold pointers of one type only, hence two loops: six columns of numbers
    // here, seven of text below. Clearing first keeps entry i of each column on record i. Without
    // it, a call with two records after one with three would leave five entries per column.
    for (auto* column : {&m_Column1, &m_Column6, &m_Column9, &m_Column10, &m_Column11, &m_Column12}) column->clear();
    for (auto* column : {&m_Column2, &m_Column3, &m_Column4, &m_Column5, &m_Column7, &m_Column8, &m_Column13})
        column->clear();
    for (const _SContentInfo& r : records) {
        // Each record adds one entry to all thirteen columns, which keeps them equally long. A new
        // member of _SContentInfo needs a push here, a clear above, and a place in both bag
        // methods and in the record builder.
        m_Column1.push_back(r.Column1);
        m_Column2.push_back(r.Column2);
        m_Column3.push_back(r.Column3);
        m_Column4.push_back(r.Column4);
        m_Column5.push_back(r.Column5);
        m_Column6.push_back(r.Column6);
        m_Column7.push_back(r.Column7);
        m_Column8.push_back(r.Column8);
        m_Column9.push_back(r.Column9);
        m_Column10.push_back(r.Column10);
        m_Column11.push_back(r.Column11);
        m_Column12.push_back(r.Column12);
        m_Column13.push_back(r.Column13);
    }
    // The move has to come last, because the loop still reads the records and a moved-from vector
    // no longer holds them.
    m_ContentInfo = std::move(records);
}
