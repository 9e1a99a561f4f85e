// The file-backed registry: typed bytes, names without case, atomic hive files,
// and a machine hive that the tool cannot write.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Registry.h"
#include "TestSupport.h"

using namespace Platform::Registry;
using TestSupport::Bytes;
using TestSupport::TempDir;

namespace {

// Each test gets its own empty temporary directory and a registry that keeps its hives there, so
// no test sees another's keys or the user's real hives.
class RegistryStore : public ::testing::Test {
protected:
    // Opens Software for writing and creates the path below it. The checks are EXPECT because
    // gtest's fatal ones need a function that returns void, so after a failure the test goes on
    // with whatever key it got.
    Key CreateUserKey(Registry& registry, const std::string& path)
    {
        Key software, key;
        EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software", Access::ReadWrite, software), Status::Success);
        EXPECT_EQ(registry.CreateKey(software, path, key), Status::Success);
        return key;
    }

    // Must stay above the registry: members are built in this order, and the registry's
    // initializer takes the path from here.
    TempDir dir;
    Registry registry{HiveDirectories::Under(dir.Path())};
};

// Writes through one registry and reads through another, so the values must survive the trip
// through the hive file.
TEST_F(RegistryStore, ValuesKeepTypeAndBytesAcrossInstances)
{
    Key key = CreateUserKey(registry, "Maker\\Product");
    // A zero, a byte above ASCII, and the space and newline that separate fields and lines in the
    // hive's text, all of which must come back unchanged.
    const std::vector<unsigned char> binary = {0, 1, 0xFF, ' ', '%', '\n'};
    ASSERT_EQ(registry.SetValue(key, "Odd name %\t", REG_BINARY, binary), Status::Success);
    // The explicit length 2 keeps the zero byte, which a plain C string would lose. The empty name
    // is a value of its own, listed like the others.
    ASSERT_EQ(registry.SetValue(key, "", REG_SZ, Bytes(std::string("x\0", 2))), Status::Success);
    ASSERT_EQ(registry.SetValue(key, "Empty", REG_DWORD, {}), Status::Success);

    Registry reopened(HiveDirectories::Under(dir.Path()));
    Key read;
    // The path differs in case from the one created, and must still find the key.
    ASSERT_EQ(reopened.OpenKey(Hive::CurrentUser, "software\\MAKER\\product", Access::Read, read), Status::Success);
    std::vector<Value> values;
    ASSERT_EQ(reopened.EnumValues(read, values), Status::Success);
    ASSERT_EQ(values.size(), 3u);
    // Values are listed in the order they were first set.
    EXPECT_EQ(values[0].name, "Odd name %\t");
    EXPECT_EQ(values[0].type, REG_BINARY);
    EXPECT_EQ(values[0].data, binary);
    EXPECT_EQ(values[1].name, "");
    EXPECT_EQ(values[1].data, Bytes(std::string("x\0", 2)));
    EXPECT_EQ(values[2].type, REG_DWORD);
    EXPECT_TRUE(values[2].data.empty());
}

TEST_F(RegistryStore, NamesCompareWithoutCaseAndASetReplacesInPlace)
{
    Key key = CreateUserKey(registry, "K");
    ASSERT_EQ(registry.SetValue(key, "IsDisable", REG_DWORD, {1, 0, 0, 0}), Status::Success);
    ASSERT_EQ(registry.SetValue(key, "Other", REG_DWORD, {3, 0, 0, 0}), Status::Success);
    // The same name in other case: this replaces the first value, type included, so two values
    // remain and not three.
    ASSERT_EQ(registry.SetValue(key, "ISDISABLE", REG_SZ, Bytes("x")), Status::Success);
    std::vector<Value> values;
    ASSERT_EQ(registry.EnumValues(key, values), Status::Success);
    ASSERT_EQ(values.size(), 2u);
    // The replaced value keeps its place in front of "Other" and does not move to the end.
    EXPECT_EQ(values[0].type, REG_SZ);
    Value found;
    EXPECT_EQ(registry.QueryValue(key, "isdisable", found), Status::Success);
    EXPECT_EQ(found.data, Bytes("x"));
    EXPECT_EQ(registry.QueryValue(key, "Missing", found), Status::NotFound);
}

TEST_F(RegistryStore, KeysMustExistAndSoftwareAlwaysDoes)
{
    Key key;
    // Software opens in both hives although no hive file exists yet.
    EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software", Access::Read, key), Status::Success);
    EXPECT_EQ(registry.OpenKey(Hive::LocalMachine, "Software", Access::Read, key), Status::Success);
    EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software\\Nope", Access::Read, key), Status::NotFound);
    // Opening and reading write nothing.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    Key created = CreateUserKey(registry, "A\\B\\C");
    // Only A\B\C was asked for; its parents were created with it.
    EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software\\A\\B", Access::Read, key), Status::Success);
    Key readOnly;
    ASSERT_EQ(registry.OpenKey(Hive::CurrentUser, "Software\\A", Access::Read, readOnly), Status::Success);
    // The access given at opening stays with the key: the hive is writable, yet nothing can be set
    // or created through this one.
    EXPECT_EQ(registry.SetValue(readOnly, "v", REG_DWORD, {1}), Status::AccessDenied);
    EXPECT_EQ(registry.CreateKey(readOnly, "D", key), Status::AccessDenied);
}

TEST_F(RegistryStore, MachineHiveIsReadOnlyUnlessMadeForSeeding)
{
    Key key;
    // The fixture's registry was made without MachineHive::Writable, so a request to write is
    // refused at opening. Seed makes its own registry with that right.
    EXPECT_EQ(registry.OpenKey(Hive::LocalMachine, "Software", Access::ReadWrite, key), Status::AccessDenied);
    TestSupport::Seed(dir.Path(), Hive::LocalMachine, "Software\\M", "v", REG_DWORD, {7, 0, 0, 0});
    // This registry existed before Seed wrote through another, so it must pick up what others
    // write.
    ASSERT_EQ(registry.OpenKey(Hive::LocalMachine, "Software\\M", Access::Read, key), Status::Success);
    Value value;
    ASSERT_EQ(registry.QueryValue(key, "V", value), Status::Success);
    EXPECT_EQ(value.data[0], 7);
    // The user's hive does not see the machine's keys.
    EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software\\M", Access::Read, key), Status::NotFound);
}

TEST_F(RegistryStore, WritesLeaveOnlyTheHiveAndItsLock)
{
    Key key = CreateUserKey(registry, "K");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(registry.SetValue(key, "v", REG_DWORD, {1}), Status::Success);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so sort before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"user.hive", "user.hive.lock"}));
    // The whole file format: a header, a line for each key, then a key's values as name, type and
    // bytes in hex. REG_DWORD is type 4 and the single byte 1 is "01"; five sets leave one value
    // line.
    EXPECT_EQ(TestSupport::ReadFile(dir / "user.hive"),
              "plext-registry 1\nkey :Software\nkey :Software\\K\nvalue :v 4 01\n");
}

// The machine hive, seeded by its owner, is readable by every user and
// writable by the owner alone; the user's hive stays private.
TEST_F(RegistryStore, MachineHiveIsReadableByAllAndTheUsersHivePrivate)
{
    for (int round = 0; round < 2; ++round) {  // a new file, then one replaced
        TestSupport::Seed(dir.Path(), Hive::LocalMachine, "Software\\M", "v", REG_DWORD, {7, 0, 0, 0});
        TestSupport::Seed(dir.Path(), Hive::CurrentUser, "Software\\U", "v", REG_DWORD, {8, 0, 0, 0});
        struct stat machine {
        }, user{};
        ASSERT_EQ(stat((dir / "machine.hive").c_str(), &machine), 0);
        ASSERT_EQ(stat((dir / "user.hive").c_str(), &user), 0);
        // The mask 07777 takes in the set-id and sticky bits too, so the mode must be exactly
        // this.
        EXPECT_EQ(machine.st_mode & 07777, 0644u);
        EXPECT_EQ(user.st_mode & 07777, 0600u);
    }
    // The modes are already checked by now; only the part below needs root.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to read as another user";
    // Another user, as a user of a machine whose hive an installer wrote.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so that it neither runs the remaining tests nor removes the
    // directory the parent still uses. Each exit code names the step that failed.
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
        Registry other(HiveDirectories::Under(dir.Path()));
        Key key;
        Value value;
        if (other.OpenKey(Hive::LocalMachine, "Software\\M", Access::Read, key) != Status::Success ||
            other.QueryValue(key, "v", value) != Status::Success || value.data[0] != 7)
            _exit(11);
        // Failed and not NotFound: the hive is there but cannot be read, which must not pass for a
        // missing key.
        if (other.OpenKey(Hive::CurrentUser, "Software\\U", Access::Read, key) != Status::Failed) _exit(12);
        // Goes past the registry, to show that the file's own mode refuses the write.
        if (open((dir / "machine.hive").c_str(), O_WRONLY) >= 0) _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A writer killed between making its temporary file and the rename leaves
// that file; the next writer of the hive, holding its lock, removes it.
TEST_F(RegistryStore, TemporaryFilesOfKilledWritersAreRemoved)
{
    Key key = CreateUserKey(registry, "K");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // mkostemp replaces the six X in place, giving the hive's name, a dot and six characters.
        std::string temp = dir / "user.hive.XXXXXX";
        if (mkostemp(temp.data(), O_CLOEXEC) < 0) _exit(1);
        kill(getpid(), SIGKILL);  // dies where a writer would rename
    }
    int status = 0;
    // Once the child is reaped, its file is in place before the write that should remove it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Two names that must survive: one belongs to the other hive, the next has a suffix of four
    // characters instead of six.
    TestSupport::WriteFile(dir / "machine.hive.Ab12Cd", "another hive's");
    TestSupport::WriteFile(dir / "user.hive.keep", "not a temporary file");
    ASSERT_EQ(registry.SetValue(key, "v", REG_DWORD, {1}), Status::Success);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"machine.hive.Ab12Cd", "user.hive", "user.hive.keep", "user.hive.lock"}));
}

TEST_F(RegistryStore, ADamagedHiveIsNeitherReadNorOverwritten)
{
    // The value's data is "0", half a byte, where a whole one would be "01".
    const std::string damaged = "plext-registry 1\nkey :Software\nvalue :v 4 0\n";
    TestSupport::WriteFile(dir / "user.hive", damaged);
    Key key;
    EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software", Access::ReadWrite, key), Status::Failed);
    // Built by hand, since OpenKey gives no key for this hive; the two writes below must find the
    // damage themselves.
    Key software{Hive::CurrentUser, "Software", Access::ReadWrite};
    EXPECT_EQ(registry.CreateKey(software, "K", key), Status::Failed);
    EXPECT_EQ(registry.SetValue(software, "v", REG_DWORD, {1}), Status::Failed);
    EXPECT_EQ(TestSupport::ReadFile(dir / "user.hive"), damaged);
}

TEST(RegistryDirectories, EnvironmentMovesBothHives)
{
    // One variable moves both hives; without it the user's follows XDG_CONFIG_HOME and the
    // machine's stays under /etc.
    setenv("PLEXT_REGISTRY_ROOT", "/some/root", 1);
    HiveDirectories moved = HiveDirectories::Default();
    // Removed before the second call to Default, which would otherwise give the same root again.
    unsetenv("PLEXT_REGISTRY_ROOT");
    EXPECT_EQ(moved.user, "/some/root");
    EXPECT_EQ(moved.machine, "/some/root");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    HiveDirectories usual = HiveDirectories::Default();
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(usual.user, "/cfg/plext/registry");
    EXPECT_EQ(usual.machine, "/etc/plext/registry");
}

}  // namespace
