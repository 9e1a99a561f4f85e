#include "MessageTestDriver.h"

#include "CodePage.h"

#include <ostream>

namespace TestDriver {

namespace {
Host::Value FromVariant(const VARIANT& v)
{
    switch (v.vt) {
    case VT_I4: return v.lVal;
    case VT_UI4: return static_cast<long>(v.ulVal);
    case VT_BOOL: return static_cast<long>(v.boolVal);
    case VT_R4: return static_cast<double>(v.fltVal);
    case VT_R8: return v.dblVal;
    case VT_BSTR: {
        if (!v.bstrVal) return Host::Null{};
        std::wstring wide;
        Platform::CodePage::Utf16ToWide(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)), wide);
        std::string utf8;
        Platform::CodePage::WideToUtf8(wide, utf8);
        return utf8;
    }
    default: return Host::Undefined{};
    }
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const BagEntry& e)
{
    os << "{key " << e.key << ", vt " << e.vt << ", [";
    for (const auto& v : e.values) os << Host::ToString(v) << " ";
    return os << "]}";
}

std::vector<BagEntry> Entries(const Tarsel::CMessageInfo& bag)
{
    std::vector<BagEntry> out;
    for (long i = 0; i < bag.m_lCount; ++i) {
        const auto& e = bag.m_pEntries[i];
        BagEntry entry{e.key, e.count > 0 ? e.values[0].vt : VARTYPE(VT_EMPTY), {}};
        for (long k = 0; k < e.count; ++k) entry.values.push_back(FromVariant(e.values[k]));
        out.push_back(std::move(entry));
    }
    return out;
}

void FreeBag(Tarsel::CMessageInfo& bag)
{
    for (long i = 0; i < bag.m_lCount; ++i) {
        auto& e = bag.m_pEntries[i];
        for (long k = 0; k < e.count; ++k) VariantClear(&e.values[k]);
        CoTaskMemFree(e.values);
    }
    CoTaskMemFree(bag.m_pEntries);
    bag.m_pEntries = nullptr;
    bag.m_lCount = 0;
}

BagEntry Long(long key, long value) { return {key, VT_I4, {value}}; }
BagEntry ULong(long key, unsigned long value) { return {key, VT_UI4, {static_cast<long>(value)}}; }
BagEntry Bool(long key, bool value) { return {key, VT_BOOL, {value ? -1L : 0L}}; }
BagEntry Float(long key, float value) { return {key, VT_R4, {static_cast<double>(value)}}; }
BagEntry Double(long key, double value) { return {key, VT_R8, {value}}; }
BagEntry Text(long key, const std::string& utf8) { return {key, VT_BSTR, {utf8}}; }
BagEntry Vector(long key, VARTYPE vt, std::vector<Host::Value> values) { return {key, vt, std::move(values)}; }

Host::Value Constructed(const std::string& constructor, std::vector<Host::Value> arguments,
                        std::vector<std::pair<std::string, Host::Value>> properties)
{
    Host::Object o;
    o.constructor = constructor;
    o.arguments = std::move(arguments);
    o.properties = std::move(properties);
    return o;
}

Host::Value Array(std::vector<Host::Value> elements)
{
    Host::Object o;
    o.isArray = true;
    o.elements = std::move(elements);
    return o;
}

Host::Value Plain(std::vector<std::pair<std::string, Host::Value>> properties)
{
    Host::Object o;
    o.properties = std::move(properties);
    return o;
}

void ExpectIdentities(std::initializer_list<Identity> table)
{
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        GUID guid{};
        std::string name;
        long version = 0;
        EXPECT_EQ(e.message->GetMessageId(guid, name), S_OK);
        EXPECT_TRUE(guid == e.guid);
        EXPECT_EQ(name, e.name);
        EXPECT_EQ(e.message->GetMessageVersion(version), S_OK);
        EXPECT_EQ(version, 100);
    }
}

Host::Value ObjectToReadBack(const Host::Value& built, const std::vector<std::string>& argumentNames)
{
    const auto& o = std::get<Host::Object>(built.v);
    std::vector<std::pair<std::string, Host::Value>> props;
    props.emplace_back("msgType", o.arguments.at(0));
    for (std::size_t i = 0; i < argumentNames.size(); ++i) props.emplace_back(argumentNames[i], o.arguments.at(i + 1));
    for (const auto& p : o.properties) props.push_back(p);
    return Plain(std::move(props));
}

}  // namespace TestDriver
