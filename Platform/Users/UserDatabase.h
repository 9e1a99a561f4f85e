#pragma once
// Looking users and groups up in the system's user and group databases,
// whatever serves them (files, a directory service). Safe to call from any
// thread: the walks through a whole database, which the system keeps one
// position for per process, are taken one at a time, and nothing else in the
// program walks these databases.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Platform::Users {

struct UserEntry {
    uid_t id = 0;
    gid_t group = 0;  // the user's own (primary) group
    std::string name;
    std::string home;
};

struct GroupEntry {
    gid_t id = 0;
    std::string name;
    std::vector<std::string> members;  // the users it lists by name
};

// The user's entry; nullopt when the database has none or cannot be read.
std::optional<UserEntry> FindUser(uid_t user);

// The user's name; its number in decimal when the database has no entry.
std::string UserName(uid_t user);

// The entry that a look-up of the group's id finds; nullopt when there is
// none or the database cannot be read.
std::optional<GroupEntry> FindGroup(gid_t group);

// Every entry of the group database with the id: one id may be listed under
// several names (groupadd -o), each entry with members of its own. nullopt
// when the database cannot be read.
std::optional<std::vector<GroupEntry>> FindGroups(gid_t group);

// Every user whose own group has the id. nullopt when the database cannot be
// read.
std::optional<std::vector<UserEntry>> FindUsersOfOwnGroup(gid_t group);

}  // namespace Platform::Users
