#pragma once
// A small file-backed registry with two hives, the current user's and the
// machine's.
//
// On disk each hive is one text file, "user.hive" or "machine.hive", in its
// hive directory. The first line is "plext-registry 1"; then one line per key,
//   key <path>
// followed by one line per value of that key, in the order they were first set,
//   value <name> <type> <data>
// where <path> and <name> are a colon followed by the UTF-8 text with '%', blanks
// and control bytes as %XX (so an empty name is a lone colon), <type> is the
// value's type in decimal (1 text, 3 binary, 4 DWORD) and
// <data> is the value's bytes in hexadecimal ("-" when empty). Key paths use
// '\' between levels; key paths and value names compare without regard to the
// case of ASCII letters.
//
// Every change rewrites the hive file atomically (a temporary file in the same
// directory, fsync, rename, fsync of the directory) under an exclusive lock, so
// a crash leaves either the old or the new hive, never a half-written one.
// The next writer removes the temporary file that a killed writer left.
// The user's hive file has mode 0600; the machine's 0644, so that every user
// can read a machine hive that its owner (an installer) wrote.
// A hive file that cannot be parsed is never overwritten.
//
// The machine hive is read-only unless the registry was made for seeding it
// (tests, sandboxes, installers).
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Registry {

enum class Hive { CurrentUser, LocalMachine };
enum class Access { Read, ReadWrite };
enum class Status { Success, NotFound, AccessDenied, Failed };

inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

struct Value {
    std::string name;
    std::uint32_t type = REG_NONE;
    std::vector<unsigned char> data;
};

// An open key: which hive, which path, and what it was opened for.
struct Key {
    Hive hive = Hive::CurrentUser;
    std::string path;
    Access access = Access::Read;
};

// Where the two hive files live.
struct HiveDirectories {
    std::string user;
    std::string machine;

    // Both hives under one root: PLEXT_REGISTRY_ROOT when set, else the user's
    // hive under $XDG_CONFIG_HOME/plext/registry (or ~/.config/plext/registry)
    // and the machine's under /etc/plext/registry.
    static HiveDirectories Default();
    // Both hive files in the directory root.
    static HiveDirectories Under(const std::string& root);
};

// True when two value names or key names are the same apart from ASCII case.
bool NamesEqual(const std::string& a, const std::string& b);

class Registry {
public:
    enum class MachineHive { ReadOnly, Writable };

    explicit Registry(HiveDirectories directories, MachineHive machine = MachineHive::ReadOnly);

    const HiveDirectories& Directories() const { return directories_; }

    // Opens an existing key. "Software" exists in every hive. ReadWrite on the
    // read-only machine hive gives AccessDenied.
    Status OpenKey(Hive hive, const std::string& path, Access access, Key& out) const;
    // Opens the subkey of parent, creating every missing level; parent must be
    // open for writing.
    Status CreateKey(const Key& parent, const std::string& subKey, Key& out);
    // The key's values in stored order.
    Status EnumValues(const Key& key, std::vector<Value>& out) const;
    Status QueryValue(const Key& key, const std::string& name, Value& out) const;
    // Sets a value (replacing one of the same name); key must be open for writing.
    Status SetValue(const Key& key, const std::string& name, std::uint32_t type,
                    const std::vector<unsigned char>& data);
    // Every change is already on disk when SetValue or CreateKey returns; this
    // only checks that the key still exists.
    Status Flush(const Key& key) const;

private:
    std::string HiveFile(Hive hive) const;
    bool Writable(Hive hive) const;

    HiveDirectories directories_;
    MachineHive machine_;
};

}  // namespace Platform::Registry
