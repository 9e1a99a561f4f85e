// Testing, creating and numbering folders in a real temporary directory.
#include <grp.h>
#include <pwd.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "FolderHelpers.h"
#include "OtherUsers.h"
#include "TestSupport.h"
#include "TrustedPath.h"

using namespace TravaneTool;
using TestSupport::ExitWithAnswer;
using TestSupport::ReadAnswer;
using TestSupport::TempDir;
using TravaneToolTest::kDefaultAcl;
using TravaneToolTest::kSharedGroup;
using TravaneToolTest::OtherUser;
namespace fs = std::filesystem;

namespace {

TEST(FolderHelpers, IsDirectory)
{
    TempDir dir;
    TestSupport::WriteFile(dir / "file", "x");
    EXPECT_TRUE(IsDirectory(dir.Path()));
    EXPECT_TRUE(IsDirectory("/"));
    EXPECT_FALSE(IsDirectory(dir / "file"));
    EXPECT_FALSE(IsDirectory(dir / "missing"));
}

TEST(FolderHelpers, CreateFolderTreeMakesEveryMissingLevel)
{
    TempDir dir;
    EXPECT_EQ(CreateFolderTree(dir / "a/b/c"), S_OK);
    EXPECT_TRUE(IsDirectory(dir / "a/b/c"));
    EXPECT_EQ(CreateFolderTree(dir / "a/b/c"), S_OK);  // already there
    EXPECT_EQ(CreateFolderTree("/"), S_OK);
    std::string deep = dir.Path();
    for (int level = 0; level < 50; ++level) deep += "/d";  // more levels than links may be followed
    EXPECT_EQ(CreateFolderTree(deep), S_OK);
    EXPECT_TRUE(IsDirectory(deep));
}

TEST(FolderHelpers, CreateFolderTreeFailsUnderAFile)
{
    TempDir dir;
    TestSupport::WriteFile(dir / "file", "x");
    EXPECT_EQ(CreateFolderTree(dir / "file/sub/deeper"), E_FAIL);
    EXPECT_EQ(CreateFolderTree(dir / "file"), E_FAIL);
    EXPECT_EQ(TestSupport::ReadFile(dir / "file"), "x");
}

TEST(FolderHelpers, MakeUniqueFolderNameNumbersTakenNames)
{
    TempDir dir;
    const std::string x = dir / "Meridan Player Playlist File";
    EXPECT_EQ(MakeUniqueFolderName(x, 65535), x);              // free: unchanged
    EXPECT_EQ(MakeUniqueFolderName(x + "/", 65535), x + "/");  // trailing '/' kept
    fs::create_directory(x);
    EXPECT_EQ(MakeUniqueFolderName(x + "/", 65535), x + "(1)");  // one '/' dropped, no blank
    fs::create_directory(x + "(1)");
    TestSupport::WriteFile(x + "(2)", "a file takes the name too");
    EXPECT_EQ(MakeUniqueFolderName(x, 65535), x + "(3)");
    EXPECT_EQ(MakeUniqueFolderName(x, 3), "");  // (1) and (2) only, both taken
    EXPECT_EQ(MakeUniqueFolderName(x, 1), "");  // no number allowed at all
}

// ".." is the folder above where the names before it lead, as the system
// goes; where the system cannot go on, its reason, and the path as given.
TEST(FolderHelpers, FolderThroughParentsGoesWhereTheSystemGoes)
{
    TempDir dir;
    const std::string d = fs::canonical(dir.Path()).string();
    fs::create_directories(d + "/mk/sub");
    fs::create_directories(d + "/pl");
    fs::create_directory_symlink("mk/sub", d + "/link");
    fs::create_symlink("loop", d + "/loop");
    fs::create_symlink("nothing", d + "/dangling");
    TestSupport::WriteFile(d + "/file", "x");
    fs::create_directory(d + "/closed");
    fs::create_directory(d + "/closed/in");
    chmod((d + "/closed").c_str(), 0);
    struct Case {
        std::string path;
        std::string folder;
        int error;
    };
    std::vector<Case> cases = {
        {d + "/mk/../pl", d + "/pl", 0},
        {d + "/link/../pl", d + "/mk/pl", 0},           // above the link's folder
        {d + "/link", d + "/link", 0},                  // no "..": names kept, links included
        {d + "/new/../pl", d + "/pl", 0},               // a name to be made
        {d + "/new/a/../../pl", d + "/pl", 0},          //
        {d + "/./mk//sub/..", d + "/mk", 0},            //
        {"/..", "/", 0},                                //
        {"pl/..", "pl/..", 0},                          // relative: as it is
        {d + "/loop/../pl", d + "/loop/../pl", ELOOP},  //
        {d + "/dangling/../pl", d + "/dangling/../pl", ENOENT},
        {d + "/file/../pl", d + "/file/../pl", ENOTDIR},
        {d + "/new/../loop/..", d + "/loop/..", ELOOP},  // back where names exist
        {d + "/loop", d + "/loop", 0},                   // no "..": the walk that takes it refuses
    };
    // Root searches any folder.
    if (geteuid() != 0) cases.push_back({d + "/closed/in/../pl", d + "/closed/in/../pl", EACCES});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int error = -1;
        EXPECT_EQ(FolderThroughParents(c.path, &error), c.folder);
        EXPECT_EQ(error, c.error) << std::strerror(error);
    }
    chmod((d + "/closed").c_str(), 0700);
}

TEST(FolderHelpers, PrepareExportFolderCreatesTheFirstFreeName)
{
    TempDir dir;
    std::string path = dir / "missing/parent/Export";
    ASSERT_EQ(PrepareExportFolder(path, 65535), S_OK);
    EXPECT_EQ(path, dir / "missing/parent/Export");
    EXPECT_TRUE(IsDirectory(path));
    ASSERT_EQ(PrepareExportFolder(path, 65535), S_OK);
    EXPECT_EQ(path, dir / "missing/parent/Export(1)");
    EXPECT_TRUE(IsDirectory(path));
}

TEST(FolderHelpers, PrepareExportFolderNeverReusesATakenFolder)
{
    TempDir dir;
    std::string path = dir / "Export";
    fs::create_directory(path);
    fs::create_directory(path + "(1)");
    TestSupport::WriteFile(path + "/earlier.m3u", "kept");
    EXPECT_EQ(PrepareExportFolder(path, 2), E_FAIL);
    EXPECT_EQ(path, dir / "Export");
    // Under a file nothing can be made; the path stays.
    TestSupport::WriteFile(dir / "file", "x");
    std::string underFile = dir / "file/Export";
    EXPECT_EQ(PrepareExportFolder(underFile, 65535), E_FAIL);
    EXPECT_EQ(underFile, dir / "file/Export");
}

// Folders that other users may write: a link or folder of theirs may stand
// at any name the export takes or passes. The test runs as root to make
// files of another user; the user's own cases run as anyone.

// The tree of each case: shared (1777, like /tmp), team (0777 without the
// sticky bit, a shared team folder), theirs (another user's folder, which
// they may read), a file of the user's own, and places no link may reach.
class SharedFolders : public ::testing::Test {
public:
    void SetUp() override
    {
        chmod(dir.Path().c_str(), 0755);
        fs::create_directory(shared);
        chmod(shared.c_str(), 01777);
        fs::create_directory(team);
        chmod(team.c_str(), 0777);
        fs::create_directory(theirs);
        chmod(theirs.c_str(), 0777);
        TestSupport::WriteFile(notes, "the user's own notes");
        if (geteuid() == 0) {
            ASSERT_EQ(chown(theirs.c_str(), OtherUser(), OtherUser()), 0);
        }
    }
    // A link at at to target, another user's when ofAnotherUser is set.
    void Link(const std::string& target, const std::string& at, bool ofAnotherUser)
    {
        fs::create_symlink(target, at);
        if (ofAnotherUser) {
            ASSERT_EQ(lchown(at.c_str(), OtherUser(), OtherUser()), 0);
        }
    }
    // Nothing came where a link pointed.
    void ExpectNothingReachedThroughALink()
    {
        EXPECT_TRUE(fs::is_empty(theirs));
        EXPECT_EQ(TestSupport::ReadFile(notes), "the user's own notes");
        EXPECT_FALSE(fs::exists(dir / "nothing"));
    }

    TempDir dir;
    const std::string shared = dir / "shared";
    const std::string team = dir / "team";
    const std::string theirs = dir / "theirs";
    const std::string notes = dir / "notes";
};

struct OnTheWay {
    const char* name;
    bool anotherUser;  // needs root to place
    // Places what stands in the way; returns the folder to make.
    std::string (*place)(SharedFolders& f);
    int error;  // 0: made
};

void PrintTo(const OnTheWay& c, std::ostream* out) { *out << c.name; }

class FolderTreeThrough : public SharedFolders, public ::testing::WithParamInterface<OnTheWay> {};

// The folder is made only where the walk reached it without a link that
// someone else may have placed, and the reason named is the true one.
TEST_P(FolderTreeThrough, MakesOrRefusesWithTheTrueReason)
{
    const OnTheWay& c = GetParam();
    if (c.anotherUser && geteuid() != 0) GTEST_SKIP() << "another user's link can only be made by root";
    const std::string path = c.place(*this);
    int error = 0;
    HRESULT result = CreateFolderTree(path, &error);
    if (c.error == 0) {
        EXPECT_EQ(result, S_OK);
        EXPECT_TRUE(IsDirectory(path));
    } else {
        EXPECT_EQ(result, E_FAIL);
        EXPECT_EQ(error, c.error) << "told: " << std::strerror(error);
        ExpectNothingReachedThroughALink();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderTreeThrough,
    ::testing::Values(
        // Another user's link at the folder's own name, as one flipped there
        // between a look and mkdir, in a sticky and in a team folder.
        OnTheWay{"AnotherUsersLinkToTheirFolderInASharedFolder",
                 true,
                 [](SharedFolders& f) {
                     f.Link(f.theirs, f.shared + "/Export", true);
                     return f.shared + "/Export";
                 },
                 EACCES},
        OnTheWay{"AnotherUsersLinkToTheirFolderInATeamFolder",
                 true,
                 [](SharedFolders& f) {
                     f.Link(f.theirs, f.team + "/Export", true);
                     return f.team + "/Export";
                 },
                 EACCES},
        OnTheWay{"AnotherUsersDanglingLink",
                 true,
                 [](SharedFolders& f) {
                     f.Link(f.dir / "nothing", f.shared + "/Export", true);
                     return f.shared + "/Export";
                 },
                 EACCES},
        OnTheWay{"AnotherUsersLinkToAFile",
                 true,
                 [](SharedFolders& f) {
                     f.Link(f.notes, f.shared + "/Export", true);
                     return f.shared + "/Export";
                 },
                 EACCES},
        // ... and further up: the Save-in folder or one above it.
        OnTheWay{"AnotherUsersLinkAbove",
                 true,
                 [](SharedFolders& f) {
                     f.Link(f.theirs, f.team + "/music", true);
                     return f.team + "/music/new/Export";
                 },
                 EACCES},
        OnTheWay{"AFileAbove", false, [](SharedFolders& f) { return f.notes + "/new/Export"; }, ENOTDIR},
        OnTheWay{"OwnDanglingLink",
                 false,
                 [](SharedFolders& f) {
                     f.Link(f.dir / "nothing", f.shared + "/music", false);
                     return f.shared + "/music/Export";
                 },
                 ENOENT},
        OnTheWay{"OwnLinkToItself",
                 false,
                 [](SharedFolders& f) {
                     f.Link(f.shared + "/loop", f.shared + "/loop", false);
                     return f.shared + "/loop/Export";
                 },
                 ELOOP},
        // Links that nobody else could have placed are followed: the user's
        // own, and those of the owner of the folder that holds them.
        OnTheWay{"OwnLinkToOwnFolder",
                 false,
                 [](SharedFolders& f) {
                     fs::create_directory(f.dir / "mine");
                     f.Link(f.dir / "mine", f.shared + "/music", false);
                     return f.shared + "/music/new/Export";
                 },
                 0},
        OnTheWay{"TheFolderOwnersLink",
                 true,
                 [](SharedFolders& f) {
                     fs::create_directory(f.dir / "mine");
                     f.Link(f.dir / "mine", f.theirs + "/music", true);
                     return f.theirs + "/music/Export";
                 },
                 0}),
    [](const ::testing::TestParamInfo<OnTheWay>& info) { return info.param.name; });

// Whatever stands at the export folder's name in a folder that others may
// write, the export goes into a new folder of the run's own at the next
// name, and nothing written there lands anywhere else.
struct AtTheName {
    const char* name;
    bool anotherUser;
    void (*place)(SharedFolders& f, const std::string& at);
};

void PrintTo(const AtTheName& c, std::ostream* out) { *out << c.name; }

class ExportFolderName : public SharedFolders, public ::testing::WithParamInterface<AtTheName> {};

TEST_P(ExportFolderName, TakenByAnythingMovesOnToANewFolderOfTheRunsOwn)
{
    const AtTheName& c = GetParam();
    if (c.anotherUser && geteuid() != 0) GTEST_SKIP() << "another user's link can only be made by root";
    for (const std::string& folder : {shared, team}) {
        SCOPED_TRACE(folder);
        c.place(*this, folder + "/Export");
        std::string path = folder + "/Export";
        ASSERT_EQ(PrepareExportFolder(path, 65535), S_OK);
        EXPECT_EQ(path, folder + "/Export(1)");
        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_TRUE(fs::is_empty(path));
        for (const char* playlist : {"/All Tracks.m3u8", "/Playlist 1.m3u8"})
            TestSupport::WriteFile(path + playlist, "#EXTM3U\n");
        ExpectNothingReachedThroughALink();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportFolderName,
    ::testing::Values(
        AtTheName{"AnotherUsersDanglingLink",
                  true,
                  [](SharedFolders& f, const std::string& at) { f.Link(f.dir / "nothing", at, true); }},
        AtTheName{"AnotherUsersLinkToTheirFolder",
                  true,
                  [](SharedFolders& f, const std::string& at) { f.Link(f.theirs, at, true); }},
        AtTheName{"AnotherUsersLinkToAFile",
                  true,
                  [](SharedFolders& f, const std::string& at) { f.Link(f.notes, at, true); }},
        AtTheName{"AnotherUsersFolder",
                  true,
                  [](SharedFolders&, const std::string& at) {
                      fs::create_directory(at);
                      ASSERT_EQ(chown(at.c_str(), OtherUser(), OtherUser()), 0);
                  }},
        AtTheName{"OwnLinkToOwnFolder",
                  false,
                  [](SharedFolders& f, const std::string& at) {
                      fs::create_directories(f.dir / "mine");
                      f.Link(f.dir / "mine", at, false);
                  }},
        AtTheName{"OwnFile", false, [](SharedFolders&, const std::string& at) { TestSupport::WriteFile(at, "x"); }}),
    [](const ::testing::TestParamInfo<AtTheName>& info) { return info.param.name; });

// A Save-in folder reached through another user's link is refused, and no
// export folder is made where the link leads.
TEST_F(SharedFolders, ASaveInFolderBehindAnotherUsersLinkIsRefused)
{
    if (geteuid() != 0) GTEST_SKIP() << "another user's link can only be made by root";
    Link(theirs, team + "/music", true);
    std::string path = team + "/music/Export";
    int error = 0;
    EXPECT_EQ(PrepareExportFolder(path, 65535, &error), E_FAIL);
    EXPECT_EQ(error, EACCES) << std::strerror(error);
    EXPECT_EQ(path, team + "/music/Export");
    ExpectNothingReachedThroughALink();
}

// Links that nobody else could have placed lead to the export folder, and
// its path stays as given; every name taken is told as such.
TEST_F(SharedFolders, OwnLinksLeadToTheExportFolder)
{
    fs::create_directory(dir / "mine");
    Link(dir / "mine", shared + "/music", false);
    Link("shared/../shared/music", dir / "up", false);  // relative, through ".."
    std::string path = dir / "up/./new/Export";
    ASSERT_EQ(PrepareExportFolder(path, 65535), S_OK);
    EXPECT_EQ(path, dir / "up/./new/Export");
    EXPECT_TRUE(IsDirectory(dir / "mine/new/Export"));

    std::string taken = shared + "/Taken";
    Link(dir / "nothing", taken, false);
    Link(dir / "nothing", taken + "(1)", false);
    int error = 0;
    EXPECT_EQ(PrepareExportFolder(taken, 2, &error), E_FAIL);
    EXPECT_EQ(error, EEXIST) << std::strerror(error);
    EXPECT_EQ(taken, shared + "/Taken");
    ExpectNothingReachedThroughALink();
}

// Another user acts between the tool's first look at the export folder's
// name and what follows it. PrepareExportFolder runs in a traced child, which
// waits at each system call: at the second one that names the folder, the
// other user renames away what stands there where the folder lets them, and
// puts a link to their own folder in its place. No timing decides the order.

// The argument of a system call that holds the path it names; -1 for a call
// that names none.
int PathArgument(long call)
{
    switch (call) {
#ifdef SYS_mkdir
    case SYS_mkdir:
#endif
#ifdef SYS_stat
    case SYS_stat:
#endif
#ifdef SYS_lstat
    case SYS_lstat:
#endif
#ifdef SYS_open
    case SYS_open:
#endif
#ifdef SYS_access
    case SYS_access:
#endif
        return 0;
    case SYS_mkdirat:
    case SYS_newfstatat:
    case SYS_openat:
    case SYS_statx:
    case SYS_faccessat:
        return 1;
    default:
        return -1;
    }
}

// The text at address in the stopped child, up to its NUL.
std::string TextOfChild(pid_t child, unsigned long long address)
{
    std::string text;
    while (text.size() < 4096) {
        errno = 0;
        long word = ptrace(PTRACE_PEEKDATA, child, address + text.size(), nullptr);
        if (errno != 0) break;
        const char* bytes = reinterpret_cast<const char*>(&word);
        for (std::size_t i = 0; i < sizeof word; ++i) {
            if (bytes[i] == '\0') return text;
            text += bytes[i];
        }
    }
    return text;
}

// What PrepareExportFolder did in the traced child: -1 when this machine
// does not let a child be traced, -2 when the child gave no answer.
struct TracedResult {
    int result = -1;
    std::string path;
    bool struck = false;  // the other user acted
};

TracedResult PrepareWhileAnotherUserStrikes(const std::string& path, const std::string& theirs)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    int answer[2];
    if (pipe(answer) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(77);
        raise(SIGSTOP);
        std::string made = path;
        std::string told = std::to_string(PrepareExportFolder(made, 65535)) + "\n" + made;
        ExitWithAnswer(answer[1], told);
    }
    close(answer[1]);
    TracedResult traced;
    int status = 0;
    bool untraceable = false;  // the kernel tells no system call's arguments
    waitpid(child, &status, 0);
    if (WIFSTOPPED(status)) {
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        int naming = 0;
        int signal = 0;
        while (ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && waitpid(child, &status, 0) == child &&
               WIFSTOPPED(status)) {
            signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
            __ptrace_syscall_info info{};
            if (signal != 0) continue;
            if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) untraceable = true;
            if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
            int argument = PathArgument(static_cast<long>(info.entry.nr));
            if (argument < 0) continue;
            std::string named = TextOfChild(child, info.entry.args[argument]);
            if (named != name && (named.size() <= name.size() ||
                                  named.compare(named.size() - name.size() - 1, std::string::npos, "/" + name) != 0))
                continue;
            if (++naming != 2) continue;
            pid_t other = fork();
            if (other == 0) {
                if (setresgid(OtherUser(), OtherUser(), OtherUser()) != 0 ||
                    setresuid(OtherUser(), OtherUser(), OtherUser()) != 0)
                    _exit(1);
                rename(path.c_str(), (path + ".moved").c_str());
                _exit(symlink(theirs.c_str(), path.c_str()) == 0 ? 0 : 2);
            }
            waitpid(other, nullptr, 0);
            traced.struck = true;
        }
    }
    if ((WIFEXITED(status) && WEXITSTATUS(status) == 77) || (untraceable && !traced.struck)) {
        close(answer[0]);
        return {};
    }
    traced.result = -2;  // until the child's answer is read
    const std::string told = ReadAnswer(answer[0]);
    std::size_t newline = told.find('\n');
    if (newline == std::string::npos) return traced;
    traced.result = std::stoi(told.substr(0, newline));
    traced.path = told.substr(newline + 1);
    return traced;
}

TEST_F(SharedFolders, ALinkFlippedInAfterTheFirstLookLeadsNowhere)
{
    if (geteuid() != 0) GTEST_SKIP() << "another user's link can only be made by root";
    for (const std::string& folder : {shared, team}) {
        SCOPED_TRACE(folder);
        TracedResult traced = PrepareWhileAnotherUserStrikes(folder + "/Export", theirs);
        if (traced.result == -1) GTEST_SKIP() << "this machine does not let a child be traced";
        EXPECT_TRUE(traced.struck);
        ASSERT_EQ(traced.result, S_OK);
        // Where the folder lets nobody rename it, the run's own folder stays;
        // elsewhere the run moved on to the next name.
        EXPECT_EQ(traced.path, folder + (folder == shared ? "/Export" : "/Export(1)"));
        struct stat st {};
        ASSERT_EQ(lstat(traced.path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, geteuid());
        TestSupport::WriteFile(traced.path + "/All Tracks.m3u8", "#EXTM3U\n");
        ExpectNothingReachedThroughALink();
    }
}

// The export folder ends with the mode that a plain mkdir in a setgid "Save
// in" folder gives, the setgid bit included where the kernel lets it stay:
// whenever nothing was held back from others while the host wrote, and for
// a member of the folder's group. Only a user outside the group loses the
// bit, as the mode then changes. The user is another one than the test's,
// in a child of its own; expected modes by hand.
struct SetgidCase {
    const char* name;
    mode_t saveIn;  // root's, of the shared group
    bool member;    // the user is in the shared group
    mode_t umask;
    mode_t plain;     // what the child's own mkdir there gives
    mode_t exported;  // what the export folder ends with
};

void PrintTo(const SetgidCase& c, std::ostream* out) { *out << c.name; }

class SetgidSaveIn : public ::testing::TestWithParam<SetgidCase> {};

TEST_P(SetgidSaveIn, ExportFolderEndsAsAPlainMkdirWouldWhereTheKernelAllows)
{
    const SetgidCase& c = GetParam();
    if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
    TempDir dir;
    chmod(dir.Path().c_str(), 0755);
    const std::string saveIn = dir / "team";
    fs::create_directory(saveIn);
    ASSERT_EQ(chown(saveIn.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(saveIn.c_str(), c.saveIn), 0);
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        const uid_t other = OtherUser();
        if (setgroups(c.member ? 1 : 0, &kSharedGroup) != 0 || setresgid(other, other, other) != 0 ||
            setresuid(other, other, other) != 0)
            ExitWithAnswer(answer[1], "(cannot become the other user)");
        umask(c.umask);
        std::string path = saveIn + "/Export";
        struct stat plain {
        }, exported{};
        {
            PrivateFolder kept;
            if (mkdir((saveIn + "/plain").c_str(), 0777) != 0 || stat((saveIn + "/plain").c_str(), &plain) != 0 ||
                PrepareExportFolder(path, 65535, nullptr, &kept) != S_OK)
                ExitWithAnswer(answer[1], "(cannot make the folders)");
        }
        if (stat(path.c_str(), &exported) != 0) ExitWithAnswer(answer[1], "(no export folder)");
        char told[32];
        std::snprintf(told, sizeof told, "%04o %04o", plain.st_mode & 07777, exported.st_mode & 07777);
        ExitWithAnswer(answer[1], told);
    }
    close(answer[1]);
    const std::string told = ReadAnswer(answer[0]);
    waitpid(child, nullptr, 0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%04o %04o", c.plain, c.exported);
    EXPECT_EQ(told, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SetgidSaveIn,
                         ::testing::Values(SetgidCase{"OutsideTheGroupUnderUmask022", 03777, false, 022, 02755, 02755},
                                           SetgidCase{"InTheGroupUnderUmask002", 03775, true, 002, 02775, 02775},
                                           SetgidCase{"OutsideTheGroupUnderUmask077", 03777, false, 077, 02700, 02700},
                                           SetgidCase{"OutsideTheGroupUnderUmask002", 03777, false, 002, 02775, 0775}),
                         [](const ::testing::TestParamInfo<SetgidCase>& info) { return info.param.name; });

// A new folder that the user names is made only at a free name in a folder
// that exists, and nothing else is made on the way; the reason is the
// system's.
TEST(FolderHelpers, MakeNewFolderInMakesOnlyAtAFreeName)
{
    TempDir dir;
    fs::create_directory(dir / "Taken");
    TestSupport::WriteFile(dir / "file", "x");
    fs::create_symlink(dir / "nothing", dir / "Dangling");
    const struct {
        std::string folder, name;
        int error;
    } cases[] = {
        {dir.Path(), "Taken", EEXIST},
        {dir.Path(), "file", EEXIST},
        {dir.Path(), "Dangling", EEXIST},
        {dir.Path(), "", EINVAL},
        {dir.Path(), ".", EINVAL},
        {dir.Path(), "..", EINVAL},
        {dir.Path(), "New/sub", EINVAL},
        {dir / "missing", "New", ENOENT},
        {dir / "file", "New", ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + " | " + c.name);
        int error = 0;
        EXPECT_EQ(MakeNewFolderIn(c.folder, c.name, error), NewFolder::NotMade);
        EXPECT_EQ(error, c.error) << std::strerror(error);
    }
    for (const char* name : {"New", "nothing", "missing"}) EXPECT_FALSE(PathExists(dir / name)) << name;
}

// A making withdrawn while the disk keeps it waiting leaves nothing: one
// withdrawn before it begins makes nothing, and a folder withdrawn once it
// is made is removed before it is let go.
TEST(FolderHelpers, MakeNewFolderInWithdrawnLeavesNothing)
{
    TempDir dir;
    std::atomic<bool> withdrawn{true};
    int error = 0;
    EXPECT_EQ(MakeNewFolderIn(dir.Path(), "Early", error, &withdrawn), NewFolder::Withdrawn);
    withdrawn = false;
    TravaneToolTest::g_afterMkdirat = [&withdrawn](int, const char* name) {
        if (std::string(name) == "Late") withdrawn = true;
    };
    EXPECT_EQ(MakeNewFolderIn(dir.Path(), "Late", error, &withdrawn), NewFolder::Withdrawn);
    TravaneToolTest::g_afterMkdirat = nullptr;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// A new folder in a folder where a plain mkdir would let another user write
// in it (the umask, or a default ACL that grants that user): the user's
// alone while it is made, and then removed, never opened to that user. A
// sound one ends as a plain mkdir there would have made it. The other user
// tries to write in it right after each folder that the making makes.
struct NewFolderCase {
    const char* name;
    mode_t umask;
    std::uint16_t grantByDefault;  // what the folder's default ACL grants the other user; 0: no ACL
    NewFolder outcome;
    mode_t mode;  // of a folder made
};

void PrintTo(const NewFolderCase& c, std::ostream* out) { *out << c.name; }

class NewFolderLayout : public ::testing::TestWithParam<NewFolderCase> {};

TEST_P(NewFolderLayout, NothingIsLeftThatOthersMayWrite)
{
    const NewFolderCase& c = GetParam();
    TempDir dir;
    chmod(dir.Path().c_str(), 0755);
    if (c.grantByDefault != 0 && !TravaneToolTest::SetAcl(dir.Path(), kDefaultAcl, {c.grantByDefault, 0, 7}))
        GTEST_SKIP() << "the temporary folder's file system keeps no ACLs";
    const std::string made = dir / "New Folder";
    int tries = 0, planted = 0;
    if (geteuid() == 0)
        TravaneToolTest::g_afterMkdirat = [&](int, const char*) {
            ++tries;
            const pid_t child = fork();
            if (child == 0) {
                const uid_t other = OtherUser();
                if (setgroups(1, &kSharedGroup) != 0 || setresgid(other, other, other) != 0 ||
                    setresuid(other, other, other) != 0)
                    _exit(100);
                _exit((mkdir((made + "/planted").c_str(), 0777) == 0 ? 1 : 0) +
                      (symlink("/", (made + "/link").c_str()) == 0 ? 1 : 0));
            }
            int status = 0;
            waitpid(child, &status, 0);
            planted += WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        };
    const mode_t saved = umask(c.umask);
    int error = 0;
    const NewFolder outcome = MakeNewFolderIn(dir.Path(), "New Folder", error);
    umask(saved);
    TravaneToolTest::g_afterMkdirat = nullptr;
    EXPECT_EQ(outcome, c.outcome) << std::strerror(error);
    EXPECT_EQ(planted, 0);
    if (geteuid() == 0) {
        EXPECT_GT(tries, 0);
    }
    struct stat st {};
    if (c.outcome != NewFolder::Made) {
        EXPECT_NE(lstat(made.c_str(), &st), 0);
        EXPECT_TRUE(fs::is_empty(dir.Path()));
        return;
    }
    ASSERT_EQ(lstat(made.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_TRUE(fs::is_empty(made));
    EXPECT_EQ(CheckTrustedPath(made, geteuid()).trust, PathTrust::Trusted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NewFolderLayout,
    ::testing::Values(NewFolderCase{"Umask022", 022, 0, NewFolder::Made, 0755},
                      NewFolderCase{"Umask077", 077, 0, NewFolder::Made, 0700},
                      NewFolderCase{"Umask000", 000, 0, NewFolder::OpenToOthers, 0},
                      NewFolderCase{"DefaultAclGrantingAnotherUserWrite", 022, 7, NewFolder::OpenToOthers, 0},
                      // The mask shows as the group's rights.
                      NewFolderCase{"DefaultAclGrantingAnotherUserRead", 022, 5, NewFolder::Made, 0775}),
    [](const ::testing::TestParamInfo<NewFolderCase>& info) { return info.param.name; });

}  // namespace
