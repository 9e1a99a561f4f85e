#pragma once
// One registry key of the tool's, Software\<company>\<product>\<section>:
// values are read from the current user's hive with the machine's as fall-back
// and written into the current user's hive. No key stays open between calls.
#include <cstdint>
#include <string>
#include <vector>

#include "Registry.h"
#include "ToolTypes.h"

namespace TravaneTool {

class CRegistrySettings {
public:
    explicit CRegistrySettings(Platform::Registry::Registry& registry);

    void SetKey(const std::string& company, const std::string& product, const std::string& section);

    // The first four bytes of the value's data as a little-endian number,
    // whatever its type (shorter data is taken as far as it goes, the missing
    // high bytes 0). Output untouched when the value is in neither hive.
    bool ReadDword(const std::string& name, std::uint32_t& out) const;
    // The value's data as text, up to its first NUL or its stored length.
    bool ReadString(const std::string& name, std::string& out) const;
    bool WriteDword(const std::string& name, std::uint32_t value);
    // Stored as REG_SZ with its terminating NUL.
    bool WriteString(const std::string& name, const std::string& value);

    std::string KeyPath() const;

private:
    bool OpenKeyForRead(Platform::Registry::Hive hive, Platform::Registry::Key& key) const;
    bool OpenUserKey(Platform::Registry::Key& key);
    bool CreateUserKey();
    bool ReadValue(const std::string& name, std::vector<unsigned char>& data) const;
    bool WriteValue(const std::string& name, std::uint32_t type, const std::vector<unsigned char>& data);

    Platform::Registry::Registry& registry_;
    std::string company_;
    std::string product_;
    std::string section_;
};

// Registry text: the data up to its first NUL, never beyond its stored length.
std::string RegistryText(const std::vector<unsigned char>& data);

// The host program's input for one export, written in this order under the
// current user's Software\Calvero Corporation\Meridan Player\PLEXT. Every
// write is attempted; S_OK when all succeeded, else E_FAIL.
HRESULT WriteExportSettings(Platform::Registry::Registry& registry, std::uint32_t exportAllTracks,
                            std::uint32_t exportPlaylist, std::uint32_t exportCompilationAlbums,
                            const std::string& allTracksTitle, const std::string& outputDirectory);

}  // namespace TravaneTool
