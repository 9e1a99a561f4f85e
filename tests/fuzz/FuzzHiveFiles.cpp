// Hive files of the file-backed registry: any bytes as the user's hive file.
//
// A hive that cannot be read must stay as it is: a write to it fails and leaves
// the file alone. A hive that can be read is written back (a key creation that
// adds nothing rewrites it) in the documented text form; that text, read by a
// reading of the format of our own, holds what the registry read from the input,
// key by key, and written back once more it stays the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Registry.h"

using namespace Platform::Registry;

namespace {

struct DecodedKey {
    std::string path;
    std::vector<Value> values;
};

int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A name field as the registry writes it: ':', then the name with '%', blanks,
// control bytes and DEL as %XX (upper-case hexadecimal), every other byte as it is.
std::optional<std::string> Name(std::string_view field)
{
    if (field.empty() || field[0] != ':') return std::nullopt;
    std::string name;
    for (std::size_t i = 1; i < field.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(field[i]);
        if (c != '%') {
            if (c <= 0x20 || c == 0x7F) return std::nullopt;
            name += field[i];
            continue;
        }
        if (i + 2 >= field.size()) return std::nullopt;
        int hi = Hex(field[i + 1]), lo = Hex(field[i + 2]);
        if (hi < 0 || lo < 0 || field[i + 1] >= 'a' || field[i + 2] >= 'a') return std::nullopt;
        unsigned char decoded = static_cast<unsigned char>(hi * 16 + lo);
        if (!(decoded <= 0x20 || decoded == 0x7F || decoded == '%')) return std::nullopt;  // escaped needlessly
        name += static_cast<char>(decoded);
        i += 2;
    }
    return name;
}

// The data field: "-" for no bytes, else two lower-case hexadecimal digits a byte.
std::optional<std::vector<unsigned char>> Data(std::string_view field)
{
    std::vector<unsigned char> data;
    if (field == "-") return data;
    if (field.empty() || field.size() % 2) return std::nullopt;
    for (std::size_t i = 0; i < field.size(); i += 2) {
        int hi = Hex(field[i]), lo = Hex(field[i + 1]);
        if (hi < 0 || lo < 0 || (field[i] >= 'A' && field[i] <= 'F') || (field[i + 1] >= 'A' && field[i + 1] <= 'F'))
            return std::nullopt;
        data.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return data;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t blank = line.find(' ', start);
        fields.push_back(line.substr(start, blank - start));
        if (blank == std::string_view::npos) return fields;
        start = blank + 1;
    }
}

// A key path as the registry keeps it: levels joined by single backslashes,
// none empty.
bool Normalized(const std::string& path)
{
    return path.empty() || (path.front() != '\\' && path.back() != '\\' && path.find("\\\\") == std::string::npos);
}

// A hive text as the registry writes it; a text in any other form fails the run.
std::vector<DecodedKey> Decode(const std::string& text)
{
    std::vector<DecodedKey> keys;
    FUZZ_CHECK(!text.empty() && text.back() == '\n');
    std::string_view rest(text);
    bool header = true;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (header) {
            FUZZ_CHECK(line == "plext-registry 1");
            header = false;
            continue;
        }
        std::vector<std::string_view> fields = Fields(line);
        if (fields[0] == "key") {
            FUZZ_CHECK(fields.size() == 2);
            std::optional<std::string> path = Name(fields[1]);
            FUZZ_CHECK(path && Normalized(*path));
            keys.push_back({*path, {}});
        } else {
            FUZZ_CHECK(fields[0] == "value" && fields.size() == 4 && !keys.empty());
            std::optional<std::string> name = Name(fields[1]);
            std::optional<std::vector<unsigned char>> data = Data(fields[3]);
            FUZZ_CHECK(name && data);
            std::string typeText(fields[2]);
            FUZZ_CHECK(!typeText.empty() && typeText.size() <= 10 &&
                       typeText.find_first_not_of("0123456789") == std::string::npos);
            unsigned long long type = std::stoull(typeText);
            FUZZ_CHECK(type <= 0xFFFFFFFFull && std::to_string(type) == typeText);
            keys.back().values.push_back({*name, static_cast<std::uint32_t>(type), *data});
        }
    }
    FUZZ_CHECK(!header);
    return keys;
}

bool SameValues(const std::vector<Value>& a, const std::vector<Value>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].data != b[i].data) return false;
    return true;
}

std::string FlipCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Rewrites the user's hive without changing what it holds; true when the
// registry could read it.
bool Rewrite(Registry& registry)
{
    Key software, same;
    Status opened = registry.OpenKey(Hive::CurrentUser, "Software", Access::ReadWrite, software);
    FUZZ_CHECK(opened == Status::Success || opened == Status::Failed);
    if (opened != Status::Success) {
        // The registry cannot write into a hive that it cannot read.
        FUZZ_CHECK(registry.CreateKey(Key{Hive::CurrentUser, "Software", Access::ReadWrite}, "", same) ==
                   Status::Failed);
        return false;
    }
    FUZZ_CHECK(registry.CreateKey(software, "", same) == Status::Success);
    FUZZ_CHECK(same.path == "Software");
    return true;
}

// Keys compared value by value with what the registry reads, per input.
constexpr std::size_t kKeysCompared = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzSupport::ScratchFolder folder;
    static Registry registry(HiveDirectories::Under(folder.Path()));
    const std::string hiveFile = folder / "user.hive";
    const std::string input(reinterpret_cast<const char*>(data), size);

    FuzzSupport::WriteFile(hiveFile, input);
    if (!Rewrite(registry)) {
        FUZZ_CHECK(FuzzSupport::ReadFile(hiveFile) == input);
        return 0;
    }
    const std::string written = FuzzSupport::ReadFile(hiveFile);
    const std::vector<DecodedKey> keys = Decode(written);

    // "Software" is always there; what the registry reads from the input is what
    // it wrote, for the first key of each path.
    bool software = false;
    for (const DecodedKey& k : keys) software = software || NamesEqual(k.path, "Software");
    FUZZ_CHECK(software);
    FuzzSupport::WriteFile(hiveFile, input);
    std::vector<std::string> compared;
    for (const DecodedKey& k : keys) {
        if (compared.size() == kKeysCompared) break;
        bool seen = false;
        for (const std::string& path : compared) seen = seen || NamesEqual(path, k.path);
        if (seen) continue;
        compared.push_back(k.path);

        Key key;
        FUZZ_CHECK(registry.OpenKey(Hive::CurrentUser, FlipCase(k.path), Access::Read, key) == Status::Success);
        std::vector<Value> values;
        FUZZ_CHECK(registry.EnumValues(key, values) == Status::Success);
        FUZZ_CHECK(SameValues(values, k.values));
        if (!k.values.empty()) {
            // A look-up by name finds the first value of that name, whatever its case.
            const Value& last = k.values.back();
            const Value* first = &last;
            for (const Value& v : k.values)
                if (NamesEqual(v.name, last.name)) {
                    first = &v;
                    break;
                }
            Value found;
            FUZZ_CHECK(registry.QueryValue(key, FlipCase(last.name), found) == Status::Success);
            FUZZ_CHECK(SameValues({found}, {*first}));
        }
    }

    // Written back once more, the text stays the same.
    FuzzSupport::WriteFile(hiveFile, written);
    FUZZ_CHECK(Rewrite(registry));
    FUZZ_CHECK(FuzzSupport::ReadFile(hiveFile) == written);
    return 0;
}
