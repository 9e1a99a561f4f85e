#include "UserDatabase.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace Platform::Users {
namespace {

constexpr std::size_t kFirstBufferSize = 16384;

// The walks through a whole database share the system's one position per
// process.
std::mutex walkMutex;

UserEntry ToUser(const passwd& entry)
{
    return {.id = entry.pw_uid,
            .group = entry.pw_gid,
            .name = entry.pw_name ? entry.pw_name : "",
            .home = entry.pw_dir ? entry.pw_dir : ""};
}

GroupEntry ToGroup(const group& entry)
{
    GroupEntry found{.id = entry.gr_gid, .name = entry.gr_name ? entry.gr_name : "", .members = {}};
    for (char** member = entry.gr_mem; member && *member; ++member) found.members.emplace_back(*member);
    return found;
}

// Calls lookup(buffer) with a buffer grown for as long as it answers ERANGE;
// its other answer.
template <typename Lookup> int WithBuffer(Lookup lookup)
{
    std::vector<char> buffer(kFirstBufferSize);
    int error = 0;
    while ((error = lookup(buffer)) == ERANGE) buffer.resize(buffer.size() * 2);
    return error;
}

// Reads every entry through next (a getpwent_r or getgrent_r) and keeps those
// that keep accepts; false when the database cannot be read to its end.
template <typename Entry, typename Next, typename Keep> bool Walk(Next next, Keep keep)
{
    for (;;) {
        // After ERANGE the same entry is read again into the larger buffer.
        int error = WithBuffer([&](std::vector<char>& buffer) {
            Entry entry{};
            Entry* found = nullptr;
            int answer = next(&entry, buffer.data(), buffer.size(), &found);
            if (answer == 0 && found) keep(*found);
            return answer == 0 && !found ? EIO : answer;
        });
        if (error == ENOENT) return true;  // the end
        if (error != 0) return false;
    }
}

// The entry that the group's id finds; error is 0 when the database could be
// read, whether or not it has one.
std::optional<GroupEntry> LookUpGroup(gid_t group, int& error)
{
    std::optional<GroupEntry> result;
    error = WithBuffer([&](std::vector<char>& buffer) {
        struct group entry {};
        struct group* found = nullptr;
        int answer = getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found);
        if (answer == 0 && found) result = ToGroup(*found);
        return answer;
    });
    // Besides 0, these answers say only that no entry has the id.
    if (error == ENOENT || error == ESRCH || error == EBADF || error == EPERM) error = 0;
    return result;
}

}  // namespace

std::optional<UserEntry> FindUser(uid_t user)
{
    std::optional<UserEntry> result;
    WithBuffer([&](std::vector<char>& buffer) {
        passwd entry{};
        passwd* found = nullptr;
        int error = getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
        if (error == 0 && found) result = ToUser(*found);
        return error;
    });
    return result;
}

std::string UserName(uid_t user)
{
    std::optional<UserEntry> entry = FindUser(user);
    return entry && !entry->name.empty() ? entry->name : std::to_string(user);
}

std::optional<std::vector<GroupEntry>> FindGroups(gid_t group)
{
    std::vector<GroupEntry> groups;
    {
        std::lock_guard<std::mutex> lock(walkMutex);
        setgrent();
        bool whole = Walk<struct group>(getgrent_r, [&](const struct group& entry) {
            if (entry.gr_gid == group) groups.push_back(ToGroup(entry));
        });
        endgrent();
        if (!whole) return std::nullopt;
    }
    // A directory service need not list its groups in a walk: the entry that
    // the id finds counts too.
    int error = 0;
    std::optional<GroupEntry> found = LookUpGroup(group, error);
    if (error != 0) return std::nullopt;
    if (found &&
        std::none_of(groups.begin(), groups.end(), [&](const GroupEntry& known) { return known.name == found->name; }))
        groups.push_back(*found);
    return groups;
}

std::optional<GroupEntry> FindGroup(gid_t group)
{
    int error = 0;
    return LookUpGroup(group, error);
}

std::optional<std::vector<UserEntry>> FindUsersOfOwnGroup(gid_t group)
{
    std::vector<UserEntry> users;
    std::lock_guard<std::mutex> lock(walkMutex);
    setpwent();
    bool whole = Walk<passwd>(getpwent_r, [&](const passwd& entry) {
        if (entry.pw_gid == group) users.push_back(ToUser(entry));
    });
    endpwent();
    if (!whole) return std::nullopt;
    return users;
}

}  // namespace Platform::Users
