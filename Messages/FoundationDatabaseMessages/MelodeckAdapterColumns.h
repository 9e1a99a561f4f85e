// Records of the jukebox-adapter messages travel in the bag column by column: one
// vector entry per column under consecutive keys. These helpers add and read such
// columns in order, stopping at the first failure, and keep the columns of one
// record kind in step.
#pragma once

#include "Messages/framework/ClassRecord.h"
#include "Messages/framework/MessageInfo.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

namespace MelodeckAdapter {

inline long AddColumn(Tarsel::CMessageInfo& info, long key, const std::vector<long>& c)
{
    return info.AddLongVector(key, c);
}
inline long AddColumn(Tarsel::CMessageInfo& info, long key, const std::vector<std::wstring>& c)
{
    return info.AddWStringVector(key, c);
}
inline long ReadColumn(const Tarsel::CMessageInfo& info, long key, std::vector<long>& c)
{
    return info.ReadLongVector(key, c);
}
inline long ReadColumn(const Tarsel::CMessageInfo& info, long key, std::vector<std::wstring>& c)
{
    return info.ReadWStringVector(key, c);
}

// The framework's keys of a jukebox-adapter message (key 0; keys 0, 1 and 2 of a
// result, each only after the one before succeeded) end the call when one fails,
// with its HRESULT: a bag without key 0 makes SetMessageInfo return E_FAIL at
// once, the type unchanged, where a class described by its layout keeps its type
// and reads that type's fields. On success the call goes on to the fields.
inline long AddFrameworkKeys(const Tarsel::CTarselMessageTypes& m, Tarsel::CMessageInfo& info, std::string& name)
{
    return m.Tarsel::CTarselMessageTypes::GetMessageInfo(info, name);
}
inline long AddFrameworkKeys(const Tarsel::CTarselMessageResultTypes& m, Tarsel::CMessageInfo& info, std::string& name)
{
    return m.Tarsel::CTarselMessageResultTypes::GetMessageInfo(info, name);
}
inline long ReadFrameworkKeys(Tarsel::CTarselMessageTypes& m, const Tarsel::CMessageInfo& info)
{
    return m.Tarsel::CTarselMessageTypes::SetMessageInfo(info);
}
inline long ReadFrameworkKeys(Tarsel::CTarselMessageResultTypes& m, const Tarsel::CMessageInfo& info)
{
    return m.Tarsel::CTarselMessageResultTypes::SetMessageInfo(info);
}

// Adds the columns under keys first, first + 1, ...; the first failure ends it.
template <class... Columns> long AddColumns(Tarsel::CMessageInfo& info, long first, const Columns&... columns)
{
    long hr = S_OK;
    long key = first;
    ((hr = SUCCEEDED(hr) ? AddColumn(info, key++, columns) : hr), ...);
    return hr;
}

// Appends the bag's columns under keys first, first + 1, ... to the columns. The
// columns of a record kind must come out of equal length: when they do not, each
// column is cut back to what it held before and E_FAIL is returned, so that no
// value stays in a column that no record holds. A column that runs out of memory
// cuts them back as well before its std::bad_alloc goes on.
template <class... Columns> long ReadColumns(const Tarsel::CMessageInfo& info, long first, Columns&... columns)
{
    const std::size_t before[] = {columns.size()...};
    long hr = S_OK;
    long key = first;
    try {
        ((hr = SUCCEEDED(hr) ? ReadColumn(info, key++, columns) : hr), ...);
    } catch (...) {
        std::size_t i = 0;
        (columns.resize(before[i++]), ...);
        throw;
    }
    const std::size_t rows = std::get<0>(std::tie(columns...)).size();
    const bool inStep = ((columns.size() == rows) && ...);
    if (SUCCEEDED(hr) && inStep) return hr;
    std::size_t i = 0;
    (columns.resize(before[i++]), ...);
    return FAILED(hr) ? hr : E_FAIL;
}

// Builds the records from the columns with make(i) for each row i, all of them
// or none: when memory runs out, the records stay as they were and the columns
// are cut back to `rows` (what they held before the read) before the
// std::bad_alloc goes on, so records and columns never part.
template <class Record, class Make, class... Columns>
void RebuildRecords(std::vector<Record>& records, std::size_t rows, Make make, Columns&... columns)
{
    try {
        std::vector<Record> rebuilt;
        const std::size_t count = std::get<0>(std::tie(columns...)).size();
        rebuilt.reserve(count);
        for (std::size_t i = 0; i < count; ++i) rebuilt.push_back(make(i));
        records = std::move(rebuilt);
    } catch (...) {
        (columns.resize(rows), ...);
        throw;
    }
}

}  // namespace MelodeckAdapter

// The identity and version members of a jukebox-adapter class X, and its CopyTo,
// which makes no copy: the GUID and the name are fixed here, the version is the
// object's own m_lVersion. A request's are defined with
// TSL_MELODECK_ADAPTER_REQUEST_IDENTITY, which also instantiates its base. The
// arguments after the name are the types the class knows, for the class's record.
#define TSL_MELODECK_ADAPTER_IDENTITY(X, GuidText, Name, ...)                                                          \
    static_assert(!::Tarsel::kIsRequest<X>, "a request's identity is TSL_MELODECK_ADAPTER_REQUEST_IDENTITY");          \
    TSL_ADAPTER_RECORD(X, __VA_ARGS__);                                                                                \
    TSL_MELODECK_ADAPTER_MEMBERS(X, GuidText, Name)
#define TSL_MELODECK_ADAPTER_REQUEST_IDENTITY(X, GuidText, Name, ...)                                                  \
    TSL_REQUEST_BASE(X);                                                                                               \
    TSL_ADAPTER_RECORD(X, __VA_ARGS__);                                                                                \
    TSL_MELODECK_ADAPTER_MEMBERS(X, GuidText, Name)
#define TSL_MELODECK_ADAPTER_MEMBERS(X, GuidText, Name)                                                                \
    long X::GetMessageId(GUID& id, std::string& name) const                                                            \
    {                                                                                                                  \
        id = ::Platform::MakeGuid(GuidText);                                                                           \
        name = Name;                                                                                                   \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    long X::SetMessageVersion(long version)                                                                            \
    {                                                                                                                  \
        m_lVersion = version;                                                                                          \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    long X::GetMessageVersion(long& version) const                                                                     \
    {                                                                                                                  \
        version = m_lVersion;                                                                                          \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    void X::CopyTo(Tarsel::CTarselMessage**) const {}
