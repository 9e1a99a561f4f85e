/*
 * Reads and writes the tool's settings under one registry key, and writes the whole set for one
 * export. SetKey has to come before a read or write, as KeyPath builds the path from the names it
 * leaves. Reads go through ReadValue, which hands raw bytes to the typed readers; writes go
 * through WriteValue, which opens the user's key and has it made where it is missing. The
 * conversions on the two sides mirror each other, for numbers and for text.
 */
#include "RegistrySettings.h"

namespace TravaneTool {

using Platform::Registry::Access;
using Platform::Registry::Hive;
using Platform::Registry::Key;
using Platform::Registry::Status;

CRegistrySettings::CRegistrySettings(Platform::Registry::Registry& registry) : registry_(registry) {}

void CRegistrySettings::SetKey(const std::string& company, const std::string& product, const std::string& section)
{
    company_ = company;
    product_ = product;
    section_ = section;
}

std::string CRegistrySettings::KeyPath() const { return "Software\\" + company_ + "\\" + product_ + "\\" + section_; }

bool CRegistrySettings::OpenKeyForRead(Hive hive, Key& key) const
{
    return registry_.OpenKey(hive, KeyPath(), Access::Read, key) == Status::Success;
}

// The first value whose name matches, under the user's hive and then the
// machine's.
bool CRegistrySettings::ReadValue(const std::string& name, std::vector<unsigned char>& data) const
{
    for (Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
        Key key;
        std::vector<Platform::Registry::Value> values;
        // A hive without the key, or one whose values cannot be listed, is passed over, so that
        // the other can still supply the value.
        if (!OpenKeyForRead(hive, key) || registry_.EnumValues(key, values) != Status::Success) continue;
        for (const auto& value : values)
            if (Platform::Registry::NamesEqual(value.name, name)) {
                data = value.data;
                return true;
            }
    }
    return false;
}

bool CRegistrySettings::ReadDword(const std::string& name, std::uint32_t& out) const
{
    std::vector<unsigned char> data;
    if (!ReadValue(name, data)) return false;
    std::uint32_t number = 0;
    // Each byte is widened before its shift: as an int, a byte of 0x80 or more moved up by 24
    // would reach the sign bit. Data 2C 01 gives 0x2C + 0x100 = 300.
    for (std::size_t i = 0; i < 4 && i < data.size(); ++i) number |= std::uint32_t{data[i]} << (8 * i);
    out = number;
    return true;
}

std::string RegistryText(const std::vector<unsigned char>& data)
{
    // Data 41 42 00 43 gives a length of 2 and the text "AB"; empty data gives "".
    std::size_t length = 0;
    while (length < data.size() && data[length] != 0) ++length;
    return std::string(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
}

// The stored type is ignored here too, and out stays untouched when neither hive has the value.
bool CRegistrySettings::ReadString(const std::string& name, std::string& out) const
{
    std::vector<unsigned char> data;
    if (!ReadValue(name, data)) return false;
    out = RegistryText(data);
    return true;
}

bool CRegistrySettings::CreateUserKey()
{
    Key software, company, product, section;
    // Each key is the parent under which the next is made, so the order is fixed. The chain ends
    // at the first failure, and keys made before it stay.
    if (registry_.OpenKey(Hive::CurrentUser, "Software", Access::ReadWrite, software) != Status::Success ||
        registry_.CreateKey(software, company_, company) != Status::Success ||
        registry_.CreateKey(company, product_, product) != Status::Success ||
        registry_.CreateKey(product, section_, section) != Status::Success)
        return false;
    for (const Key* key : {&section, &product, &company, &software}) registry_.Flush(*key);
    return true;
}

bool CRegistrySettings::OpenUserKey(Key& key)
{
    Status status = registry_.OpenKey(Hive::CurrentUser, KeyPath(), Access::ReadWrite, key);
    // Only a missing key is made; another failure, such as refused access, ends the attempt.
    if (status == Status::NotFound && CreateUserKey())
        status = registry_.OpenKey(Hive::CurrentUser, KeyPath(), Access::ReadWrite, key);
    return status == Status::Success;
}

bool CRegistrySettings::WriteValue(const std::string& name, std::uint32_t type, const std::vector<unsigned char>& data)
{
    Key key;
    if (!OpenUserKey(key)) return false;
    // The result is that of SetValue alone: the flush that follows does not change it.
    bool written = registry_.SetValue(key, name, type, data) == Status::Success;
    registry_.Flush(key);
    return written;
}

bool CRegistrySettings::WriteDword(const std::string& name, std::uint32_t value)
{
    std::vector<unsigned char> data(4);
    // 300 is stored as 2C 01 00 00, whatever the machine's own byte order.
    for (std::size_t i = 0; i < 4; ++i) data[i] = static_cast<unsigned char>(value >> (8 * i));
    return WriteValue(name, Platform::Registry::REG_DWORD, data);
}

bool CRegistrySettings::WriteString(const std::string& name, const std::string& value)
{
    std::vector<unsigned char> data(value.begin(), value.end());
    data.push_back(0);
    return WriteValue(name, Platform::Registry::REG_SZ, data);
}

HRESULT WriteExportSettings(Platform::Registry::Registry& registry, std::uint32_t exportAllTracks,
                            std::uint32_t exportPlaylist, std::uint32_t exportCompilationAlbums,
                            const std::string& allTracksTitle, const std::string& outputDirectory)
{
    CRegistrySettings settings(registry);
    settings.SetKey("Calvero Corporation", "Meridan Player", "PLEXT");
    bool ok = settings.WriteDword("ExportAllTracks", exportAllTracks);
    // The write stands before "&& ok" so that it runs even after an earlier one has failed; the
    // other way round it would be skipped.
    ok = settings.WriteDword("ExportPlaylist", exportPlaylist) && ok;
    ok = settings.WriteDword("ExportCompilationAlbums", exportCompilationAlbums) && ok;
    ok = settings.WriteString("AllTracksTitle", allTracksTitle) && ok;
    ok = settings.WriteString("OutputDirectory", outputDirectory) && ok;
    return ok ? S_OK : E_FAIL;
}

}  // namespace TravaneTool
