// The start-up checks as a table: each refusal with its message box, their
// order, and that a refusal writes nothing.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "ChildProcess.h"
#include "ExpectedTexts.h"
#include "PlayListExportApp.h"
#include "ScriptedUserInterface.h"
#include "TestSupport.h"

using namespace Platform::Registry;
using namespace TravaneTool;
using namespace TestSupport;
using namespace TravaneToolTest;
using Platform::Mutex::CreateStatus;
using Platform::Security::TokenGroup;
namespace ui = Platform::UserInterface;

namespace {

const std::string kPlext = "Software\\Calvero Corporation\\Meridan Player\\PLEXT";
const std::string kPlayerKey = "Software\\Calvero Corporation\\Meridan Player";
// The second member holds the group's attribute bits. What tells a group that counts from the
// deny-only one is bit 0x4, enabled: kAdmin has it, kAdminDenyOnly with 0x10 alone does not.
const TokenGroup kAdmin{"S-1-5-32-544", 0x4 | 0x3};
const TokenGroup kAdminDenyOnly{"S-1-5-32-544", 0x10};
const TokenGroup kPowerUser{"S-1-5-32-547", 0x4};
const TokenGroup kUsers{"S-1-5-32-545", 0x4};

// Hands out the groups even when readable is false. In the "token unreadable" case the list still
// holds an administrator, so the refusal can come only from the returned false being honoured.
class FakeToken : public Platform::Security::ITokenGroupSource {
public:
    bool GetTokenGroups(std::vector<TokenGroup>& out) override
    {
        out = groups;
        return readable;
    }
    bool readable = true;
    std::vector<TokenGroup> groups;
};

// Answers each name with its entry in statuses, or Created where there is none, and notes the
// names in the order asked. That order is how the tests see how far a start got before it was
// refused.
class FakeMutexes : public Platform::Mutex::IMutexProvider {
public:
    Platform::Mutex::CreateResult Create(const std::string& name) override
    {
        asked.push_back(name);
        Platform::Mutex::CreateResult result;
        result.status = statuses.count(name) ? statuses[name] : CreateStatus::Created;
        // Only a created mutex has a handle and only a failed one an error; where is filled in for
        // every status, and the lock-failure message quotes it.
        if (result.status == CreateStatus::Created) result.handle = std::make_unique<Platform::Mutex::Handle>();
        if (result.status == CreateStatus::Failed) result.error = EIO;
        result.where = "@fake/" + name;
        return result;
    }
    std::map<std::string, CreateStatus> statuses;
    std::vector<std::string> asked;
};

// One computer: the registry, the player's version file, the user's token,
// the mutexes that exist, the thread's language.
struct World {
    // Each is a registry type with its raw bytes, so a test can store IsDisable as text or binary
    // too; nullopt leaves the value out of that hive.
    std::optional<std::pair<std::uint32_t, std::vector<unsigned char>>> userIsDisable, machineIsDisable;
    // The defaults from here on pass every check, so a case has to change only what it is about.
    std::vector<TokenGroup> groups{kUsers, kAdmin};
    bool tokenReadable = true;
    std::optional<std::string> versionLine = "1.0.04\n";  // nullopt: VersionPath names a missing file
    bool versionPathSet = true;
    CreateStatus toolMutex = CreateStatus::Created;
    CreateStatus playerMutex = CreateStatus::Created;
    LANGID language = kEnglish;
};

struct Outcome {
    std::vector<ui::ScriptedUserInterface::Shown> shown;
    std::vector<std::string> mutexesAsked;
    bool windowClassRegistered = false;
    bool wroteNothing = false;
};

// Builds the computer that world describes in a fresh folder, starts the tool on it once and
// reports what was seen. Seeding comes before the first snapshot and the app after it, so a
// difference between the snapshots is something the start wrote.
Outcome RunStartup(const World& world)
{
    TempDir dir;
    if (world.userIsDisable)
        Seed(dir.Path(),
             Hive::CurrentUser,
             kPlext,
             "IsDisable",
             world.userIsDisable->first,
             world.userIsDisable->second);
    if (world.machineIsDisable)
        Seed(dir.Path(),
             Hive::LocalMachine,
             kPlext,
             "IsDisable",
             world.machineIsDisable->first,
             world.machineIsDisable->second);
    if (world.versionLine) WriteFile(dir / "player-version.txt", *world.versionLine);
    if (world.versionPathSet)
        Seed(dir.Path(), Hive::LocalMachine, kPlayerKey, "VersionPath", REG_SZ, Bytes(dir / "player-version.txt"));
    auto before = Snapshot(dir.Path());

    Registry registry(HiveDirectories::Under(dir.Path()));
    FakeToken token;
    token.groups = world.groups;
    token.readable = world.tokenReadable;
    FakeMutexes mutexes;
    mutexes.statuses[kToolMutexName] = world.toolMutex;
    mutexes.statuses[kPlayerMutexName] = world.playerMutex;
    ui::ScriptedUserInterface screen;
    ToolServices services{&registry,
                          &mutexes,
                          &token,
                          &screen,
                          [] { return std::string("/opt/plext/plext"); },
                          [&] { return world.language; }};
    CPlayListExportApp app(services);
    // The result is false for a pass as well as for a refusal, so it cannot tell them apart; the
    // registered window class and the message boxes do that.
    EXPECT_FALSE(app.InitInstance());

    Outcome outcome;
    outcome.shown = screen.shown;
    outcome.mutexesAsked = mutexes.asked;
    outcome.windowClassRegistered = !screen.registered.empty();
    if (outcome.windowClassRegistered) {
        EXPECT_EQ(screen.registered[0].name, "MeridanPlayerTravaneToolDialog");
        EXPECT_EQ(screen.registered[0].iconResource, 128);
    }
    outcome.wroteNothing = Snapshot(dir.Path()) == before;
    return outcome;
}

std::vector<unsigned char> Dw(std::uint32_t v) { return Dword(v); }

// One row of the table. A null text means that no box may appear, and icon is then not looked at;
// mutexesAsked tells where the start stopped: before the mutexes, at the tool's, or after asking
// for both.
struct Case {
    const char* label;
    World world;
    const char* text;  // the one message box, or nullptr for none
    unsigned icon;
    std::vector<std::string> mutexesAsked;
};

// A mutex that cannot be created: the place where it lives, as the fake tells
// it, and the fake's reason, EIO.
const char* const kTextToolLockFailed =
    "Cannot start Meridan Player Playlist Export Tool because its lock, the local socket "
    "@fake/Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX (see \"ss -xlp\"), cannot be created.\n\nInput/output error";
const char* const kTextPlayerLockFailed =
    "Cannot start Meridan Player Playlist Export Tool because its lock, the local socket "
    "@fake/Global\\MERIPLAY_APPLICATION_GLOBAL_MUTEX (see \"ss -xlp\"), cannot be created.\n\nInput/output error";

const std::vector<std::string> kNoMutex;
// The names are spelled out here, while the fake is set up through kToolMutexName and
// kPlayerMutexName, so a changed constant makes the table fail.
const std::vector<std::string> kToolOnly{"Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX"};
const std::vector<std::string> kBoth{"Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX",
                                     "Global\\MERIPLAY_APPLICATION_GLOBAL_MUTEX"};

World With(std::function<void(World&)> change)
{
    World w;
    change(w);
    return w;
}

TEST(StartupChecks, Table)
{
    const unsigned info = ui::MB_ICONINFORMATION, error = ui::MB_ICONERROR;
    const Case cases[] = {
        {"all pass", World{}, nullptr, 0, kBoth},
        // The disable switch: the first hive holding the value decides.
        {"IsDisable 1 for the user",
         With([](World& w) {
             w.userIsDisable = {{REG_DWORD, Dw(1)}};
         }),
         kText207,
         info,
         kNoMutex},
        {"IsDisable 1 for the machine",
         With([](World& w) {
             w.machineIsDisable = {{REG_DWORD, Dw(1)}};
         }),
         kText207,
         info,
         kNoMutex},
        {"user 0 hides machine 1",
         With([](World& w) {
             w.userIsDisable = {{REG_DWORD, Dw(0)}};
             w.machineIsDisable = {{REG_DWORD, Dw(1)}};
         }),
         nullptr,
         0,
         kBoth},
        {"IsDisable 2",
         With([](World& w) {
             // Only exactly 1 disables the tool; a test for non-zero would refuse here.
             w.userIsDisable = {{REG_DWORD, Dw(2)}};
         }),
         nullptr,
         0,
         kBoth},
        {"IsDisable text \"1\"",
         With([](World& w) {
             // The bytes 31 00 are read as the number 0x31, which is 49, so the text "1" does not
             // set the switch.
             w.userIsDisable = {{REG_SZ, Bytes(std::string("1\0", 2))}};
         }),
         nullptr,
         0,
         kBoth},
        {"IsDisable binary 1",
         With([](World& w) {
             w.userIsDisable = {{REG_BINARY, {1, 0, 0, 0, 5}}};
         }),
         kText207,
         info,
         kNoMutex},
        // Rights.
        {"no privileged group", With([](World& w) { w.groups = {kUsers}; }), kText205, error, kNoMutex},
        {"administrator deny-only", With([](World& w) { w.groups = {kAdminDenyOnly}; }), kText205, error, kNoMutex},
        {"power user", With([](World& w) { w.groups = {kPowerUser}; }), nullptr, 0, kBoth},
        {"token unreadable", With([](World& w) { w.tokenReadable = false; }), kText205, error, kNoMutex},
        // The player's version.
        {"1.0.12", With([](World& w) { w.versionLine = "1.0.12"; }), nullptr, 0, kBoth},
        {"1.1", With([](World& w) { w.versionLine = "1.1"; }), nullptr, 0, kBoth},
        {"2", With([](World& w) { w.versionLine = "2\n"; }), nullptr, 0, kBoth},
        {"1.0.3", With([](World& w) { w.versionLine = "1.0.3\n"; }), kText204, error, kNoMutex},
        {"1.0.3.9", With([](World& w) { w.versionLine = "1.0.3.9"; }), kText204, error, kNoMutex},
        {"0.9.9", With([](World& w) { w.versionLine = "0.9.9"; }), kText204, error, kNoMutex},
        {"empty first line", With([](World& w) { w.versionLine = "\n1.0.4\n"; }), kText204, error, kNoMutex},
        {"missing file", With([](World& w) { w.versionLine.reset(); }), kText204, error, kNoMutex},
        {"no VersionPath", With([](World& w) { w.versionPathSet = false; }), kText204, error, kNoMutex},
        // The mutexes.
        {"tool running", With([](World& w) { w.toolMutex = CreateStatus::AlreadyExists; }), kText201, info, kToolOnly},
        {"tool used by another user",
         With([](World& w) { w.toolMutex = CreateStatus::AccessDenied; }),
         kText202Tool,
         error,
         kToolOnly},
        {"player running", With([](World& w) { w.playerMutex = CreateStatus::AlreadyExists; }), kText208, error, kBoth},
        {"player used by another user",
         With([](World& w) { w.playerMutex = CreateStatus::AccessDenied; }),
         kText202Tool,
         error,
         kBoth},
        {"tool mutex cannot be made",
         With([](World& w) { w.toolMutex = CreateStatus::Failed; }),
         kTextToolLockFailed,
         error,
         kToolOnly},
        {"player mutex cannot be made",
         With([](World& w) { w.playerMutex = CreateStatus::Failed; }),
         kTextPlayerLockFailed,
         error,
         kBoth},
        // Order: the first refusal is the only one.
        {"everything wrong",
         With([](World& w) {
             // All checks would fail, and the one box that appears shows that the switch is looked
             // at first. The next three rows take away the leading fault each time, which fixes
             // the whole order: switch, rights, version, tool mutex, player mutex.
             w.userIsDisable = {{REG_DWORD, Dw(1)}};
             w.groups = {};
             w.versionLine = "0.1";
             w.toolMutex = w.playerMutex = CreateStatus::AlreadyExists;
         }),
         kText207,
         info,
         kNoMutex},
        {"rights before version",
         With([](World& w) {
             w.groups = {};
             w.versionLine = "0.1";
             w.toolMutex = CreateStatus::AlreadyExists;
         }),
         kText205,
         error,
         kNoMutex},
        {"version before mutexes",
         With([](World& w) {
             w.versionLine = "0.1";
             w.toolMutex = CreateStatus::AlreadyExists;
         }),
         kText204,
         error,
         kNoMutex},
        {"tool before player",
         With([](World& w) {
             w.toolMutex = CreateStatus::AlreadyExists;
             w.playerMutex = CreateStatus::AlreadyExists;
         }),
         kText201,
         info,
         kToolOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Outcome outcome = RunStartup(c.world);
        EXPECT_TRUE(outcome.wroteNothing);
        EXPECT_EQ(outcome.mutexesAsked, c.mutexesAsked);
        // The window class is the sign of a full pass, expected only when no box is due, both
        // mutexes were asked for and the player's could be created.
        bool passes = !c.text && c.mutexesAsked == kBoth && c.world.playerMutex == CreateStatus::Created;
        EXPECT_EQ(outcome.windowClassRegistered, passes);
        if (!c.text) {
            EXPECT_TRUE(outcome.shown.empty());
            continue;
        }
        // Exactly one box: a second would mean that the start went on after a refusal. It has to
        // be an ASSERT since shown[0] is read next.
        ASSERT_EQ(outcome.shown.size(), 1u);
        EXPECT_EQ(outcome.shown[0].text, c.text);
        EXPECT_EQ(outcome.shown[0].caption, kToolTitle);
        EXPECT_EQ(outcome.shown[0].type, ui::MB_OK | c.icon);
    }
}

TEST(StartupChecks, OnlyJapaneseNamesThePlayerInMessage202)
{
    // One text, 202, is filled with a name. With the player's mutex denied, Japanese names Meridan
    // Player while German and English still name the tool; with the tool's denied, Japanese names
    // the tool as well.
    const struct {
        LANGID language;
        CreateStatus tool, player;
        const char* text;
    } cases[] = {
        {kJapanese,
         CreateStatus::Created,
         CreateStatus::AccessDenied,
         "Meridan Player は他のユーザーが使用中のため起動できません。"},
        {kJapanese,
         CreateStatus::AccessDenied,
         CreateStatus::Created,
         "Meridan Player Playlist Export Tool は他のユーザーが使用中のため起動できません。"},
        {kGerman,
         CreateStatus::Created,
         CreateStatus::AccessDenied,
         "Meridan Player Playlist Export Tool kann nicht gestartet werden, da es bereits von einem anderen Benutzer "
         "verwendet wird."},
        {kEnglish, CreateStatus::Created, CreateStatus::AccessDenied, kText202Tool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        World world;
        world.language = c.language;
        world.toolMutex = c.tool;
        world.playerMutex = c.player;
        Outcome outcome = RunStartup(world);
        ASSERT_EQ(outcome.shown.size(), 1u);
        EXPECT_EQ(outcome.shown[0].text, c.text);
        EXPECT_EQ(outcome.shown[0].caption, kToolTitle);  // the title is not translated
    }
}

TEST(StartupChecks, ALockThatCannotBeCreatedIsToldInTheThreadsLanguage)
{
    World world;
    world.language = kJapanese;
    world.toolMutex = CreateStatus::Failed;
    Outcome outcome = RunStartup(world);
    ASSERT_EQ(outcome.shown.size(), 1u);
    // The sentence is translated, but the lock's place and the system's reason are put in as they
    // come, so the English "Input/output error" stands at the end of the Japanese text.
    EXPECT_EQ(outcome.shown[0].text,
              "Meridan Player Playlist Export Tool を起動できません。ロック (ローカル ソケット "
              "@fake/Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX、\"ss -xlp\" を参照) を作成できません。\n\nInput/output "
              "error");
    EXPECT_EQ(outcome.shown[0].type, ui::MB_OK | ui::MB_ICONERROR);
}

// The real mutexes: a second tool is refused and leaves the first alone; a
// running player refuses the tool, whose own mutex then goes with it; another
// user's tool or player is another user's; and a lock that cannot be made is
// told with its place.
class StartupWithRealMutexes : public ::testing::Test {
protected:
    StartupWithRealMutexes()
    {
        WriteFile(dir / "v.txt", "1.0.4");
        Seed(dir.Path(), Hive::LocalMachine, kPlayerKey, "VersionPath", REG_SZ, Bytes(dir / "v.txt"));
        token.groups = {kAdmin};
    }

    // The one message box of a start, or "" when the wizard would be shown.
    std::string Start()
    {
        ui::ScriptedUserInterface screen;
        ToolServices services{
            &registry, &mutexes, &token, &screen, [] { return std::string(); }, [] { return LANGID{kEnglish}; }};
        // The app is a temporary and ends with this statement, so mutexes it took are free again
        // when Start returns. Calls in a row therefore do not refuse one another.
        CPlayListExportApp(services).InitInstance();
        return screen.shown.empty() ? std::string() : screen.shown.at(0).text;
    }

    TempDir dir;
    Registry registry{HiveDirectories::Under(dir.Path())};
    // The process id and the last six characters of the folder's path keep the mutex names of
    // parallel runs apart. The same scope is passed to the helper processes, as they must meet the
    // tool at the same names.
    const std::string scope = "startup-" + std::to_string(getpid()) + "-" + dir.Path().substr(dir.Path().size() - 6);
    Platform::Mutex::SocketMutexProvider mutexes{scope};
    FakeToken token;
};

TEST_F(StartupWithRealMutexes, ASecondStartIsRefusedAndTheFirstKeepsBoth)
{
    ui::ScriptedUserInterface firstScreen;
    ToolServices services{
        &registry, &mutexes, &token, &firstScreen, [] { return std::string(); }, [] { return LANGID{kEnglish}; }};
    // A named object, unlike the temporary in Start: it lives to the end of the test and keeps its
    // mutexes while others try.
    CPlayListExportApp first(services);
    first.InitInstance();
    ASSERT_TRUE(firstScreen.shown.empty());
    EXPECT_EQ(Start(), kText201);
    // The first instance still holds both: the player would find its mutex.
    Child player({"probe", scope, kPlayerMutexName});
    EXPECT_EQ(player.ReadLine(), "AlreadyExists");
    Child tool({"probe", scope, kToolMutexName});
    EXPECT_EQ(tool.ReadLine(), "AlreadyExists");
}

TEST_F(StartupWithRealMutexes, ARunningPlayerRefusesTheTool)
{
    Child player({"hold", scope, kPlayerMutexName});
    // Reading the helper's line waits until it holds the mutex; starting the tool earlier would be
    // a race.
    ASSERT_EQ(player.ReadLine(), "Created");
    EXPECT_EQ(Start(), kText208);
    // The program has ended: its own mutex went with it.
    EXPECT_EQ(mutexes.Create(kToolMutexName).status, CreateStatus::Created);
}

// Users of their own, without accounts: only root can run processes as them.
TEST_F(StartupWithRealMutexes, AnotherUsersToolOrPlayerIsAnotherUsers)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run processes as other users";
    const uid_t otherUser = 61003;
    {
        // The block ends the helper, and its mutex with it, before the next helper starts;
        // otherwise the tool's mutex would still refuse when the player's is tested.
        Child tool({"hold", scope, kToolMutexName}, otherUser);
        // A machine where the helper cannot run as that user is skipped. Once this has worked, the
        // same failure below counts as an error.
        if (tool.ReadLine() != "Created") GTEST_SKIP() << "user " << otherUser << " cannot run the mutex helper";
        EXPECT_EQ(Start(), kText202Tool);
    }
    {
        Child player({"hold", scope, kPlayerMutexName}, otherUser);
        ASSERT_EQ(player.ReadLine(), "Created");
        EXPECT_EQ(Start(), kText202Tool);
    }
    EXPECT_EQ(Start(), "");  // both free again, whoever made them before
}

TEST_F(StartupWithRealMutexes, ALockThatCannotBeMadeIsToldWithItsPlace)
{
    // A name that is bound by something other than a mutex is a failure to create, not a running
    // tool. The expected text also shows how the name is mapped: the Global prefix becomes
    // "/global/" after the scope.
    Child squatter({"squat", scope, kToolMutexName});
    ASSERT_EQ(squatter.ReadLine(), "bound");
    EXPECT_EQ(Start(),
              "Cannot start Meridan Player Playlist Export Tool because its lock, the local socket @plext-mutex." +
                  scope + "/global/MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX (see \"ss -xlp\"), cannot be created.\n\n" +
                  "Address already in use");
}

TEST(StartupHelpers, GroupTestAndVersionEdgeCases)
{
    FakeToken token;
    // Both entries are the same group, deny-only first, so the search has to go on past an entry
    // that does not count. The group is asked for by the last number of its SID: 0x220 is 544, and
    // 0x223 is 547, which this token lacks.
    token.groups = {kAdminDenyOnly, kAdmin};
    int member = 0;
    EXPECT_EQ(IsMemberOfEnabledGroup(token, 0x220, nullptr), 0);
    EXPECT_EQ(IsMemberOfEnabledGroup(token, 0x220, &member), 1);
    EXPECT_EQ(member, 1);
    // Cleared so that the 1 from before cannot linger. The call returns 1 for having an answer,
    // and the answer itself, 0, comes through the pointer.
    member = 0;
    EXPECT_EQ(IsMemberOfEnabledGroup(token, 0x223, &member), 1);
    EXPECT_EQ(member, 0);

    TempDir dir;
    Registry registry(HiveDirectories::Under(dir.Path()));
    EXPECT_EQ(GetPlayerVersion(registry, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
    WriteFile(dir / "v.txt", "1.2.3.4");
    Seed(dir.Path(), Hive::LocalMachine, kPlayerKey, "versionpath", REG_BINARY, Bytes(dir / "v.txt"));
    int third = 0;
    EXPECT_EQ(GetPlayerVersion(registry, nullptr, nullptr, &third, nullptr), S_OK);
    EXPECT_EQ(third, 3);
}

TEST(StartupHelpers, ModuleFolderAndExportFolder)
{
    const struct {
        const char* file;
        const char* folder;
    } cases[] = {{"/opt/plext/bin/plext", "/opt/plext/bin"}, {"plext", ""}, {"", ""}};
    for (const auto& c : cases) {
        int calls = 0;
        ToolServices services;
        services.moduleFileName = [&] {
            ++calls;
            return std::string(c.file);
        };
        CPlayListExportApp app(services);
        EXPECT_EQ(app.GetModuleFolder(), c.folder);
        // The second call matters most for the rows whose folder is "": an empty result has to
        // count as computed too, or calls would reach 2.
        EXPECT_EQ(app.GetModuleFolder(), c.folder);
        EXPECT_EQ(calls, 1);  // computed once
        EXPECT_EQ(app.GetExportFolder(), "");
        app.SetExportFolder("/x/Meridan Player Playlist File(1)");
        EXPECT_EQ(app.GetExportFolder(), "/x/Meridan Player Playlist File(1)");
    }
}

}  // namespace
