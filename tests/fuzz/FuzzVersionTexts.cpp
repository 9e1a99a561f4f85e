// Version texts: ParseVersion on any text, and the version-file readers on any
// first line. Each result must be the numbers that a plain reading of the text
// gives: up to four dot-separated parts, each read as atoi reads it and held to
// the range of a 32-bit number, 0 for every part the text does not give.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "PlayListExportApp.h"
#include "Registry.h"
#include "VersionFiles.h"

using namespace TravaneTool;
using namespace Platform::Registry;

namespace {

struct Version {
    int n[4] = {0, 0, 0, 0};
    bool operator==(const Version&) const = default;
};

// atoi on one part: blanks, a sign, then digits; held to INT_MIN..INT_MAX.
int ReadNumber(std::string_view part)
{
    std::size_t i = 0;
    while (i < part.size() && (part[i] == ' ' || (part[i] >= '\t' && part[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
    while (i < part.size() && part[i] == '0') ++i;
    std::string digits;
    while (i < part.size() && part[i] >= '0' && part[i] <= '9') digits += part[i++];
    if (digits.size() > 10) return negative ? INT_MIN : INT_MAX;
    long long value = digits.empty() ? 0 : std::stoll(digits);
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The text up to its first NUL, split at its dots.
Version Expected(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    Version v;
    std::size_t stored = 0, start = 0;
    while (stored < 4) {
        std::size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) {
            if (start < text.size()) v.n[stored] = ReadNumber(text.substr(start));
            break;
        }
        v.n[stored++] = ReadNumber(text.substr(start, dot - start));
        start = dot + 1;
    }
    return v;
}

// The first line of a file as the readers see it: at most 31 characters, the
// line break kept.
std::string_view FirstLine(std::string_view bytes)
{
    std::size_t end = std::min<std::size_t>(bytes.size(), 31);
    std::size_t lineBreak = bytes.substr(0, end).find('\n');
    return bytes.substr(0, lineBreak == std::string_view::npos ? end : lineBreak + 1);
}

constexpr int kUnset = -77777;

struct Files {
    FuzzSupport::ScratchFolder folder;
    std::string versionFile = folder / "Version.txt";
    std::string program = folder / "melodeck";
    Registry registry{HiveDirectories::Under(folder.Path())};

    Files()
    {
        // The machine's values that name the two version files, as an installer
        // writes them; the readers below get a registry that cannot write them.
        Registry installer(HiveDirectories::Under(folder.Path()), Registry::MachineHive::Writable);
        Seed(installer, "Software\\Calvero Corporation\\Meridan Player", "VersionPath", versionFile);
        Seed(installer, "Software\\Calvero Corporation\\Melodeck\\Jukebox", "InstalledPath", program);
    }

    static void Seed(Registry& registry, const std::string& path, const std::string& name, const std::string& text)
    {
        Key root, key;
        FUZZ_CHECK(registry.OpenKey(Hive::LocalMachine, "", Access::ReadWrite, root) == Status::Success);
        FUZZ_CHECK(registry.CreateKey(root, path, key) == Status::Success);
        std::vector<unsigned char> data(text.begin(), text.end());
        data.push_back(0);
        FUZZ_CHECK(registry.SetValue(key, name, REG_SZ, data) == Status::Success);
    }
};

template <class Read> Version Call(Read read)
{
    Version v{{kUnset, kUnset, kUnset, kUnset}};
    FUZZ_CHECK(read(&v.n[0], &v.n[1], &v.n[2], &v.n[3]) == S_OK);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Files files;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Version expected = Expected(bytes);

    FUZZ_CHECK(Call([&](int* a, int* b, int* c, int* d) { return ParseVersion(bytes.c_str(), a, b, c, d); }) ==
               expected);

    // Only the outputs that are there are written; which ones, the input's size says.
    Version partial{{kUnset, kUnset, kUnset, kUnset}};
    int* outputs[4];
    for (int i = 0; i < 4; ++i) outputs[i] = (size >> i) & 1 ? &partial.n[i] : nullptr;
    FUZZ_CHECK(ParseVersion(bytes.c_str(), outputs[0], outputs[1], outputs[2], outputs[3]) == S_OK);
    for (int i = 0; i < 4; ++i) FUZZ_CHECK(partial.n[i] == (outputs[i] ? expected.n[i] : kUnset));

    // The same bytes as a version file: each reader takes its first line.
    FuzzSupport::WriteFile(files.versionFile, bytes);
    const Version fromFile = Expected(FirstLine(bytes));
    FUZZ_CHECK(Call([&](int* a, int* b, int* c, int* d) { return ReadVersionFile(files.versionFile, a, b, c, d); }) ==
               fromFile);
    FUZZ_CHECK(Call([&](int* a, int* b, int* c, int* d) { return ReadVersionBeside(files.program, a, b, c, d); }) ==
               fromFile);
    // The readers that find the file through the registry read it the same way;
    // they run for one input in eight (by its size), as the registry costs more
    // than the rest together and adds nothing that depends on the text.
    if (size % 8 == 0) {
        FUZZ_CHECK(Call([&](int* a, int* b, int* c, int* d) {
                       return GetJukeboxVersion(files.registry, a, b, c, d);
                   }) == fromFile);
        FUZZ_CHECK(Call([&](int* a, int* b, int* c, int* d) { return GetPlayerVersion(files.registry, a, b, c, d); }) ==
                   fromFile);
    }
    return 0;
}
