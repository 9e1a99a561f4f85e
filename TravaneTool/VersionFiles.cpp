/*
 * Turns dotted version text into four integers, taken from a string, from a file, or from the
 * Version.txt beside a program whose path the registry holds. The jukebox lookup chains the rest:
 * registry value, folder of that path, first line of the file, parsed numbers. A failed step
 * returns before any output is written, so callers' variables then keep their old values.
 */
#include "VersionFiles.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "RegistrySettings.h"

namespace TravaneTool {
namespace {

// atoi without its undefined behaviour: a number beyond the range of int
// stops at INT_MAX or INT_MIN.
int ClampedAtoi(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    // The negative limit is 2147483648, one more than INT_MAX, so it needs the wider type; negated
    // at the end, it gives exactly INT_MIN.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Checked after each digit, so value stays far below the range of long long however many
        // digits follow.
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

constexpr std::size_t kPathBufferBytes = 260;
constexpr int kVersionLineBuffer = 32;  // 31 characters and the NUL

}  // namespace

HRESULT ParseVersion(const char* text, int* major, int* minor, int* third, int* fourth)
{
    int numbers[4] = {0, 0, 0, 0};
    int stored = 0;
    std::size_t length = std::strlen(text);
    std::size_t partStart = 0;
    // Text after a fourth dot is ignored: "1.2.3.4.5" gives 1, 2, 3, 4. An empty part counts as 0,
    // so "1..3" gives 1, 0, 3, 0.
    for (std::size_t i = 0; i < length && stored < 4; ++i) {
        if (text[i] != '.') continue;
        numbers[stored++] = ClampedAtoi(text + partStart);  // stops at the '.'
        partStart = i + 1;
    }
    // The last part has no dot after it, so the loop leaves it; "4.10" stores 4 there and 10 here.
    if (stored < 4 && partStart < length) numbers[stored] = ClampedAtoi(text + partStart);
    int* outputs[4] = {major, minor, third, fourth};
    for (int i = 0; i < 4; ++i)
        if (outputs[i]) *outputs[i] = numbers[i];
    return S_OK;
}

HRESULT ReadVersionFile(const std::string& path, int* major, int* minor, int* third, int* fourth)
{
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (!file) return E_FAIL;
    char line[kVersionLineBuffer] = {};
    // An empty file or a failed read becomes empty text, which parses to four zeros and S_OK.
    if (!std::fgets(line, sizeof line, file)) line[0] = '\0';
    std::fclose(file);
    return ParseVersion(line, major, minor, third, fourth);
}

bool ReadMachinePathValue(const Platform::Registry::Registry& registry, const std::string& keyPath,
                          const std::string& valueName, std::string& path)
{
    using namespace Platform::Registry;
    Key key;
    if (registry.OpenKey(Hive::LocalMachine, keyPath, Access::Read, key) != Status::Success) return false;
    Value value;
    if (registry.QueryValue(key, valueName, value) != Status::Success || value.data.size() > kPathBufferBytes)
        return false;
    path = RegistryText(value.data);
    return true;
}

HRESULT GetJukeboxVersion(const Platform::Registry::Registry& registry, int* major, int* minor, int* third, int* fourth)
{
    if (!major && !minor && !third && !fourth) return E_INVALIDARG;
    std::string program;
    if (!ReadMachinePathValue(registry, "Software\\Calvero Corporation\\Melodeck\\Jukebox", "InstalledPath", program))
        return E_FAIL;
    return ReadVersionBeside(program, major, minor, third, fourth);
}

HRESULT ReadVersionBeside(const std::string& program, int* major, int* minor, int* third, int* fourth)
{
    // The program's folder, with its trailing '/', and then the file name.
    std::size_t slash = program.rfind('/');
    // Without a slash the folder is empty, and Version.txt is looked up in the current directory.
    std::string folder = slash == std::string::npos ? "" : program.substr(0, slash + 1);
    return ReadVersionFile(folder + "Version.txt", major, minor, third, fourth);
}

}  // namespace TravaneTool
