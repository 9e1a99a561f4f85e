/*
 * Keeps registry keys and values in two text files and works on them without a cache: each
 * operation on a key loads the whole hive file again. Reads go through Load and Parse and take no
 * lock, since a writer swaps in a finished file by rename and a reader sees the old or the new one
 * whole. Writes go through Modify, which locks, loads, lets a callback edit the HiveData in memory
 * and saves it if the callback succeeds. A Key holds no descriptor, just hive, path and access, so
 * its path is looked up anew on each use and may be gone by then.
 */
#include "Registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include "UserDatabase.h"

namespace Platform::Registry {
namespace {

// Parse wants exactly this first line; a file with another one counts as unreadable and is left
// alone.
constexpr const char* kHeader = "plext-registry 1";

// One key with its full normalised path from the hive's root. Keys lie in a flat list, and the
// tree exists only in their paths.
struct KeyData {
    std::string path;
    std::vector<Value> values;
};

struct HiveData {
    std::vector<KeyData> keys;
};

// Bytes outside A to Z pass unchanged, so comparisons do not depend on the locale and UTF-8 text
// stays intact.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// "a\\b\" and "\a\b" both become "a\b".
std::string NormalizePath(const std::string& path)
{
    std::string out;
    std::string part;
    auto flush = [&] {
        if (part.empty()) return;
        if (!out.empty()) out += '\\';
        out += part;
        part.clear();
    };
    for (char c : path) {
        if (c == '\\') flush();
        else part += c;
    }
    flush();
    return out;
}

std::string JoinPath(const std::string& parent, const std::string& child)
{
    // An empty parent, the hive's root, yields a leading '\' that normalising drops; an empty
    // child yields the parent's own path.
    return NormalizePath(parent + "\\" + child);
}

// The pointer is good until a key is added to the hive, since the vector may then move its
// elements.
KeyData* FindKey(HiveData& hive, const std::string& path)
{
    for (KeyData& k : hive.keys)
        if (NamesEqual(k.path, path)) return &k;
    return nullptr;
}

void EnsureKey(HiveData& hive, const std::string& path)
{
    // Every level on the way exists too.
    std::string level;
    std::size_t start = 0;
    // For "a\b\c" the ends found are 1, 3 and 5, which gives the levels "a", "a\b" and "a\b\c";
    // start then becomes 6, past the size of 5, and the loop stops. The path must be normalised,
    // or levels with a trailing '\' would be stored. An empty path adds nothing.
    while (start <= path.size() && !path.empty()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        level = path.substr(0, end);
        if (!FindKey(hive, level)) hive.keys.push_back({level, {}});
        start = end + 1;
    }
}

// A name field: ':' and then the name with '%', blanks and control bytes as %XX.
std::string Escape(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out = ":";
    // The byte has to be unsigned: a negative char would count as a control byte and index outside
    // the digits. "a b" becomes ":a%20b". Blanks and line ends must be escaped because Parse
    // splits on them.
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7F || c == '%') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool Unescape(const std::string& text, std::string& out)
{
    out.clear();
    if (text.empty() || text[0] != ':') return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: in ":%41" i is 1 and i + 2 is 3, below the size of
        // 4, while ":%4" has size 3 and is refused.
        if (i + 2 >= text.size()) return false;
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

std::string HexData(const std::vector<unsigned char>& data)
{
    // An empty field would vanish when Parse splits the line on blanks, so empty data needs a mark
    // of its own.
    if (data.empty()) return "-";
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : data) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

bool ParseHexData(const std::string& text, std::vector<unsigned char>& out)
{
    out.clear();
    if (text == "-") return true;
    if (text.empty() || text.size() % 2) return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

// Values follow their key's line, as Parse gives each value to the last key read. A value "Size"
// of type 4 with the bytes 01 00 00 00 becomes "value :Size 4 01000000".
std::string Serialize(const HiveData& hive)
{
    std::string out = std::string(kHeader) + "\n";
    for (const KeyData& k : hive.keys) {
        out += "key " + Escape(k.path) + "\n";
        for (const Value& v : k.values)
            out += "value " + Escape(v.name) + " " + std::to_string(v.type) + " " + HexData(v.data) + "\n";
    }
    return out;
}

// Strict on purpose of the save that may follow: one bad line, a surplus field or a value before
// the first key fails the whole file, because skipping it would drop it from disk at the next
// write. After false, hive may hold the part read so far.
bool Parse(const std::string& text, HiveData& hive)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    KeyData* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, first, extra;
        fields >> kind >> first;
        std::string decoded;
        if (!Unescape(first, decoded)) return false;
        if (kind == "key") {
            if (fields >> extra) return false;
            hive.keys.push_back({NormalizePath(decoded), {}});
            // Taken again after each push_back, which may have moved the earlier keys.
            current = &hive.keys.back();
        } else if (kind == "value" && current) {
            std::string typeText, dataText;
            if (!(fields >> typeText >> dataText) || (fields >> extra)) return false;
            char* end = nullptr;
            unsigned long type = std::strtoul(typeText.c_str(), &end, 10);
            Value v{decoded, static_cast<std::uint32_t>(type), {}};
            // strtoul stops at the first character that is no digit, so *end is nonzero for a type
            // such as "4x".
            if (*end || type > 0xFFFFFFFFul || !ParseHexData(dataText, v.data)) return false;
            current->values.push_back(std::move(v));
        } else {
            return false;
        }
    }
    return true;
}

// Reads a hive file; a missing file is an empty hive.
Status Load(const std::string& file, HiveData& hive)
{
    hive.keys.clear();
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) return Status::Failed;
    } else {
        std::string text;
        char buffer[4096];
        ssize_t n;
        // The loop ends with n at 0 for the end of the file or below 0 for an error, which the
        // test after close tells apart. A partial text is not parsed.
        while ((n = read(fd, buffer, sizeof buffer)) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(fd);
        if (n < 0 || !Parse(text, hive)) return Status::Failed;
    }
    // Done in memory on each load, so "Software" is found even without a hive file; it reaches the
    // disk with the next change.
    EnsureKey(hive, "Software");
    return Status::Success;
}

bool MakeDirectories(const std::string& dir, mode_t mode)
{
    if (dir.empty()) return false;
    std::size_t pos = 0;
    while (true) {
        // Searching from pos + 1 skips a leading '/': "/a/b" makes "/a" and then, with pos at
        // npos, the whole path.
        pos = dir.find('/', pos + 1);
        std::string part = dir.substr(0, pos);
        if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (pos == std::string::npos) break;
    }
    // EEXIST also comes for a plain file of that name, so the last part is checked to be a
    // directory.
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that makes no progress counts as a failure, otherwise the loop could go on
        // forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The suffix that mkostemp puts after "<hive file>.".
constexpr std::size_t kTempSuffixLength = 6;

bool TempSuffix(const std::string& suffix)
{
    if (suffix.size() != kTempSuffixLength) return false;
    for (char c : suffix)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes the temporary files that writers killed before their rename left
// beside the hive file. Called under the hive's lock: no live writer has a
// temporary file then.
void RemoveStaleTemporaries(const std::string& dir, const std::string& file)
{
    // For "user.hive" the prefix is "user.hive.". The lock file "user.hive.lock" has it too, but
    // its suffix has 4 characters instead of 6, so it stays.
    std::string prefix = file.substr(file.rfind('/') + 1) + ".";
    DIR* listing = opendir(dir.c_str());
    if (!listing) return;
    int dirFd = dirfd(listing);
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        if (name.size() == prefix.size() + kTempSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
            TempSuffix(name.substr(prefix.size())))
            unlinkat(dirFd, entry->d_name, 0);
    }
    closedir(listing);
}

// Temporary file, fsync, rename over the hive, fsync of the directory. The
// file gets mode before it takes the hive's place.
Status SaveAtomically(const std::string& dir, const std::string& file, mode_t mode, const HiveData& hive)
{
    std::string temp = file + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Status::Failed;
    // The data must be on disk before the rename, or a crash could leave the hive's name on an
    // incomplete file.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, Serialize(hive)) && fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = (close(fd) == 0) && ok;
    if (!ok || rename(temp.c_str(), file.c_str()) != 0) {
        unlink(temp.c_str());
        return Status::Failed;
    }
    int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        // Makes the rename itself durable. The new hive is already in place, so a failure here
        // does not change the result.
        fsync(dirFd);
        close(dirFd);
    }
    return Status::Success;
}

std::string HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (std::optional<Platform::Users::UserEntry> user = Platform::Users::FindUser(getuid());
        user && !user->home.empty())
        return user->home;
    return "/";
}

}  // namespace

bool NamesEqual(const std::string& a, const std::string& b)
{
    // Folding keeps the number of bytes, so different sizes can never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

HiveDirectories HiveDirectories::Default()
{
    if (const char* root = std::getenv("PLEXT_REGISTRY_ROOT"); root && *root) return Under(root);
    std::string config;
    // A relative XDG_CONFIG_HOME is passed over. With HOME=/home/u the user's hive then lies in
    // /home/u/.config/plext/registry.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') config = xdg;
    else config = HomeDirectory() + "/.config";
    return {config + "/plext/registry", "/etc/plext/registry"};
}

HiveDirectories HiveDirectories::Under(const std::string& root) { return {root, root}; }

Registry::Registry(HiveDirectories directories, MachineHive machine)
    : directories_(std::move(directories)), machine_(machine)
{
}

std::string Registry::HiveFile(Hive hive) const
{
    return hive == Hive::CurrentUser ? directories_.user + "/user.hive" : directories_.machine + "/machine.hive";
}

bool Registry::Writable(Hive hive) const { return hive == Hive::CurrentUser || machine_ == MachineHive::Writable; }

namespace {

// Loads the hive, lets change edit it and saves it, all under the hive's lock.
// The user's hive is private to the user; the machine's is readable by every
// user and writable only by its owner.
Status Modify(const std::string& dir, const std::string& file, bool privateHive,
              const std::function<Status(HiveData&)>& change)
{
    if (!MakeDirectories(dir, privateHive ? 0700 : 0755)) return Status::Failed;
    // The lock needs a file of its own: the rename replaces the hive file, so a lock on that would
    // stay with the old file while the next writer locks the new one.
    std::string lockFile = file + ".lock";
    int lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) return Status::Failed;
    Status status = Status::Failed;
    if (flock(lock, LOCK_EX) == 0) {
        RemoveStaleTemporaries(dir, file);
        HiveData hive;
        // Loading under the lock makes change start from the last writer's result; data read
        // earlier could undo that writer's work. Any status but Success, from here or from change,
        // skips the save and leaves the file as it was.
        status = Load(file, hive);
        if (status == Status::Success) status = change(hive);
        if (status == Status::Success) status = SaveAtomically(dir, file, privateHive ? 0600 : 0644, hive);
    }
    close(lock);  // releases the lock
    return status;
}

}  // namespace

Status Registry::OpenKey(Hive hive, const std::string& path, Access access, Key& out) const
{
    if (access == Access::ReadWrite && !Writable(hive)) return Status::AccessDenied;
    HiveData data;
    if (Status s = Load(HiveFile(hive), data); s != Status::Success) return s;
    std::string normalized = NormalizePath(path);
    // The root, an empty path, has no record of its own and opens whenever the hive can be loaded.
    if (!normalized.empty() && !FindKey(data, normalized)) return Status::NotFound;
    out = Key{hive, normalized, access};
    return Status::Success;
}

Status Registry::CreateKey(const Key& parent, const std::string& subKey, Key& out)
{
    if (parent.access != Access::ReadWrite || !Writable(parent.hive)) return Status::AccessDenied;
    std::string path = JoinPath(parent.path, subKey);
    const std::string& dir = parent.hive == Hive::CurrentUser ? directories_.user : directories_.machine;
    Status s = Modify(dir, HiveFile(parent.hive), parent.hive == Hive::CurrentUser, [&](HiveData& hive) {
        // Checked under the lock, because the parent may have gone since it was opened. The root
        // is exempt, having no record to find.
        if (!parent.path.empty() && !FindKey(hive, parent.path)) return Status::NotFound;
        EnsureKey(hive, path);
        return Status::Success;
    });
    // The key carries the path as the caller spelled it, which may differ in case from the stored
    // one; lookups ignore that.
    if (s == Status::Success) out = Key{parent.hive, path, Access::ReadWrite};
    return s;
}

Status Registry::EnumValues(const Key& key, std::vector<Value>& out) const
{
    HiveData data;
    if (Status s = Load(HiveFile(key.hive), data); s != Status::Success) return s;
    const KeyData* k = FindKey(data, key.path);
    // A root without a record counts as a key with no values. On failure out keeps its old
    // content.
    if (!k) return key.path.empty() ? (out.clear(), Status::Success) : Status::NotFound;
    out = k->values;
    return Status::Success;
}

Status Registry::QueryValue(const Key& key, const std::string& name, Value& out) const
{
    std::vector<Value> values;
    if (Status s = EnumValues(key, values); s != Status::Success) return s;
    for (Value& v : values)
        if (NamesEqual(v.name, name)) {
            // values is a local copy, so the match can be moved out of it.
            out = std::move(v);
            return Status::Success;
        }
    return Status::NotFound;
}

Status Registry::SetValue(const Key& key, const std::string& name, std::uint32_t type,
                          const std::vector<unsigned char>& data)
{
    if (key.access != Access::ReadWrite || !Writable(key.hive)) return Status::AccessDenied;
    if (key.path.empty()) return Status::AccessDenied;  // no values on the hive's root
    const std::string& dir = key.hive == Hive::CurrentUser ? directories_.user : directories_.machine;
    return Modify(dir, HiveFile(key.hive), key.hive == Hive::CurrentUser, [&](HiveData& hive) {
        KeyData* k = FindKey(hive, key.path);
        if (!k) return Status::NotFound;  // deleted since it was opened
        for (Value& v : k->values)
            if (NamesEqual(v.name, name)) {
                // The stored name keeps its first spelling and its place in the order; type and
                // data alone are replaced.
                v.type = type;
                v.data = data;
                return Status::Success;
            }
        k->values.push_back({name, type, data});
        return Status::Success;
    });
}

Status Registry::Flush(const Key& key) const
{
    Key reopened;
    // Opened for Read so that a key of the read-only machine hive can be checked as well. NotFound
    // means the key has gone, Failed that the hive cannot be read.
    return OpenKey(key.hive, key.path, Access::Read, reopened);
}

}  // namespace Platform::Registry
