// The wizard's steps, driven headless: what Next, Back, Finish and Cancel do
// on each step, the messages they show, the folders they make, the sheet's
// geometry, and the start of the jukebox.
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "PlayListExportDlg.h"
#include "PlayListPages.h"
#include "ScriptedUserInterface.h"
#include "TestSupport.h"
#include "TypedFolderForms.h"
#include "WindowThread.h"
#include "WizardFakes.h"

using namespace TravaneTool;
using namespace TestSupport;
using namespace TravaneToolTest;
using Platform::Registry::Hive;
namespace ui = Platform::UserInterface;
namespace fs = std::filesystem;

namespace {

const char* const kFolderName = "Meridan Player Playlist File";
const std::string kJukeboxKey = "Software\\Calvero Corporation\\Melodeck\\Jukebox";
const unsigned kWarning = ui::MB_ICONWARNING;
const unsigned kInformation = ui::MB_ICONINFORMATION;

const char* const kText210 = "Cannot access the selected \"Save in\" folder.\n\n";
const char* const kText301 = "The playlist files were successfully created.";
const char* const kText302 = "Creation of the playlist files failed.\n\nerror code (0x";
const char* const kText303 = "Would you like to stop the process and quit the Playlist Export Tool?";
const char* const kText304 = "Did you register the playlist files with Melodeck?";
const char* const kText305 =
    "No tracks are registered with Meridan Player.\nYou do not need to run Meridan Player Playlist Export "
    "Tool.\n\nThe program will now quit.";
const char* const kText306 = "The specified folder does not exist. Would you like to create it?";
const char* const kText209 =
    "Cannot start Melodeck because Melodeck is not installed or a newer version of Melodeck is needed.\nPlease "
    "upgrade to Melodeck LX (Melodeck Ver. 4.0) or later.";

struct ExportOutcome {
    HRESULT result = 0;
    int tracks = 3;
};

// The three pages on a fake sheet, with a documents folder of their own.
class Wizard : public ::testing::Test {
public:
    void SetUp() override
    {
        fs::create_directory(documents);
        g_bRemindRegister = false;
        services.documentsFolder = [this] { return documents; };
        services.runExport = [this](const std::string& saveIn, bool allTracks, bool compilation) {
            // As the run does: the export folder is made in "Save in" once
            // nothing can refuse the start, and let go once the host would
            // have ended.
            PrivateFolder folder;
            ExportRun run = MakeExportFolder(saveIn, folder);
            if (run.folderFailed) return run;
            const std::string path = run.exportFolder;
            exports.push_back(path);
            EXPECT_TRUE(allTracks);
            lastCompilation = compilation;
            ExportOutcome outcome = outcomes.empty() ? ExportOutcome{} : outcomes.front();
            if (!outcomes.empty()) outcomes.erase(outcomes.begin());
            run.trackCount = outcome.tracks;
            if (duringExport) duringExport(path);
            run.result = outcome.result;
            return run;
        };
        services.answerOnWindowThread = window.Deliver();
        services.openFolder = [this](const std::string& folder, std::string& why) {
            opened.push_back(folder);
            if (!openSucceeds) why = openFailure;
            return openSucceeds;
        };
        services.startProgram = [this](const Platform::Process::StartInfo& info) {
            started.push_back(info);
            return 0;
        };
        sheet.AddPage(&create);
        sheet.AddPage(&reg);
        sheet.AddPage(&confirm);
        sheet.DoModal();  // the fake view only initialises the sheet
        sheet.DispatchPosted();
    }

    // Presses id, and waits for the answers to what it asked.
    void Press(int id)
    {
        sheet.OnCommand(id);
        EXPECT_TRUE(window.RunUntil([this] { return !create.IsChecking(); }));
        sheet.DispatchPosted();
    }
    void PressPage(int id)
    {
        sheet.GetPage(sheet.GetActiveIndex())->OnCommand(id);
        EXPECT_TRUE(window.RunUntil([this] { return !reg.IsOpening(); }));
        sheet.DispatchPosted();
    }
    FakePageView& Page(int index) { return view.pages[index]; }
    // The texts shown, in order.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const auto& shown : screen.shown) texts.push_back(shown.text);
        return texts;
    }
    // File names shown as the desktop shows them: each byte that is not UTF-8
    // as U+FFFD; and text turned back as it stands.
    void ShowFileNamesAsTheDesktop()
    {
        services.displayFileName = [](const std::string& path) {
            std::string shown;
            for (unsigned char c : path) shown += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\xEF\xBF\xBD";
            return shown;
        };
        services.fileNameFromDisplay = [](const std::string& text, std::string& path) {
            path = text;
            return true;
        };
    }
    // To step 2 through a successful export.
    void ToStep2()
    {
        Press(ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 1);
        screen.shown.clear();
    }

    TempDir dir;
    std::string documents = dir / "Documents";
    Platform::Registry::Registry registry{Platform::Registry::HiveDirectories::Under(dir.Path())};
    ui::ScriptedUserInterface screen;
    CPlayListExportApp app{ToolServices{&registry,
                                        nullptr,
                                        nullptr,
                                        &screen,
                                        [] { return std::string("/opt/plext"); },
                                        [] { return LANGID{kEnglish}; }}};
    WindowThread window;
    WizardServices services;
    std::vector<ExportOutcome> outcomes;
    std::vector<std::string> exports;
    std::function<void(const std::string& exportFolder)> duringExport;  // while the host would write
    int lastCompilation = -1;
    std::vector<std::string> opened;
    bool openSucceeds = true;
    std::string openFailure;  // the desktop's reason when opening fails
    std::vector<Platform::Process::StartInfo> started;

    FakeSheetView view;
    CPlayListCreatePage create{app, services};
    CPlayListRegisterPage reg{app, services};
    CPlayListConfirmPage confirm;
    CTravanePropertySheet sheet{"Meridan Player Playlist Export Tool", &view};
};

TEST_F(Wizard, SheetGrowsToItsSizeAndEveryPageKeepsTheSavedRectangle)
{
    EXPECT_EQ(view.window, (Rect{0, 0, 661, 441}));
    EXPECT_TRUE(view.centred);
    EXPECT_EQ(view.icon, 128);
    EXPECT_EQ(view.title, "Meridan Player Playlist Export Tool");
    // The template made the sheet 554 by 405: dx 107, dy 36. The first page took
    // its own 630 by 320 at (7, 7) and then grew by them.
    const Rect saved{7, 7, 7 + 630 + 107, 7 + 320 + 36};
    EXPECT_EQ(sheet.SavedPageRect(), saved);
    EXPECT_EQ(view.controls[ID_WIZNEXT], (Rect{497, 407, 572, 430}));
    EXPECT_EQ(view.controls[IDCANCEL], (Rect{579, 407, 654, 430}));
    EXPECT_EQ(view.controls[kSheetEtchedLine], (Rect{114, 396, 654, 398}));
    // Step 1's controls stand where its table puts them.
    EXPECT_EQ(Page(0).controls[IDC_FOLDER], (Rect{299, 275, 625, 296}));
    EXPECT_EQ(Page(0).controls[IDC_CREATE_PICTURE], (Rect{2, 80, 634, 239}));
    EXPECT_EQ(Page(0).limits[IDC_FOLDER], 200);
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], documents);
    EXPECT_EQ(Page(0).checks[IDC_COMPILATION], 1);
    EXPECT_EQ(view.buttons, PSWIZB_NEXT);

    ToStep2();
    EXPECT_EQ(Page(1).pageRect, saved);
    EXPECT_EQ(Page(1).controls[IDC_START_JUKEBOX], (Rect{378, 271, 602, 292}));
    EXPECT_EQ(view.buttons, PSWIZB_BACK | PSWIZB_NEXT);
    Press(ID_WIZBACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(Page(0).pageRect, saved);
    EXPECT_EQ(view.created, (std::vector<int>{0, 1}));
}

struct Step1Case {
    const char* name;
    std::function<void(Wizard&)> arrange;  // folders, answers, the host's outcome
    std::vector<std::string> texts;        // the message boxes, in order (their beginnings)
    int step;                              // the step shown afterwards (-1: the wizard ended)
    std::string exportedTo;                // under the folder, "" for no export
};

void PrintTo(const Step1Case& c, std::ostream* out) { *out << c.name; }

class Step1Next : public Wizard, public ::testing::WithParamInterface<Step1Case> {};

TEST_P(Step1Next, Table)
{
    const Step1Case& c = GetParam();
    c.arrange(*this);
    Press(ID_WIZNEXT);
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), c.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(texts[i].starts_with(c.texts[i])) << texts[i];
    EXPECT_EQ(screen.unscriptedQuestions, 0);
    if (c.step < 0) {
        EXPECT_EQ(view.ended, (std::vector<int>{0}));
    } else {
        EXPECT_TRUE(view.ended.empty());
        EXPECT_EQ(sheet.GetActiveIndex(), c.step);
    }
    if (c.exportedTo.empty()) {
        EXPECT_TRUE(exports.empty());
    } else {
        std::string folder = Page(0).texts[IDC_FOLDER];
        ASSERT_EQ(exports.size(), 1u);
        EXPECT_EQ(exports[0], folder + "/" + c.exportedTo);
        EXPECT_TRUE(fs::is_directory(exports[0]));  // stays whatever the result
        EXPECT_EQ(app.GetExportFolder(), exports[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, Step1Next,
    ::testing::Values(Step1Case{"ExportWithTracks", [](Wizard&) {}, {kText301}, 1, kFolderName},
                      Step1Case{"EmptyFolder", [](Wizard& w) { w.Page(0).texts[IDC_FOLDER] = ""; }, {kText210}, 0, ""},
                      Step1Case{"MissingFolderNotCreated",
                                [](Wizard& w) {
                                    w.Page(0).texts[IDC_FOLDER] = w.dir / "new/deeper";
                                    w.screen.Answer({ui::IDNO});
                                },
                                {kText306},
                                0,
                                ""},
                      Step1Case{"MissingFolderCreated",
                                [](Wizard& w) {
                                    w.Page(0).texts[IDC_FOLDER] = w.dir / "new/deeper";
                                    w.screen.Answer({ui::IDYES});
                                },
                                {kText306, kText301},
                                1,
                                kFolderName},
                      Step1Case{"NumberedAfterExistingFolders",
                                [](Wizard& w) {
                                    fs::create_directory(w.documents + "/" + kFolderName);
                                    fs::create_directory(w.documents + "/" + kFolderName + "(1)");
                                },
                                {kText301},
                                1,
                                std::string(kFolderName) + "(2)"},
                      Step1Case{"FolderIsAFile",
                                [](Wizard& w) {
                                    WriteFile(w.dir / "file", "");
                                    w.Page(0).texts[IDC_FOLDER] = w.dir / "file";
                                },
                                {kText210},
                                0,
                                ""},
                      Step1Case{"StaySilentCode",
                                [](Wizard& w) {
                                    w.outcomes = {{0x00042001, 5}};
                                },
                                {},
                                0,
                                kFolderName},
                      Step1Case{"NoReport",
                                [](Wizard& w) {
                                    w.outcomes = {{static_cast<HRESULT>(0x80042003u), 0}};
                                },
                                {std::string(kText302) + "80042003)"},
                                0,
                                kFolderName},
                      Step1Case{"NoTracksEndsTheWizard",
                                [](Wizard& w) {
                                    w.outcomes = {{1, 0}};
                                },
                                {kText305},
                                -1,
                                kFolderName}),
    [](const ::testing::TestParamInfo<Step1Case>& info) { return info.param.name; });

TEST_F(Wizard, MessageTextsNameTheFolderAndTheirIcons)
{
    WriteFile(dir / "file", "");
    Page(0).texts[IDC_FOLDER] = dir / "file";
    Press(ID_WIZNEXT);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].text, std::string(kText210) + (dir / "file") + "\n\nNot a directory");
    EXPECT_EQ(screen.shown[0].caption, "Meridan Player Playlist Export Tool");
    EXPECT_EQ(screen.shown[0].type, kWarning);

    screen.shown.clear();
    Page(0).texts[IDC_FOLDER] = documents;
    Page(0).checks[IDC_COMPILATION] = 0;
    Press(ID_WIZNEXT);
    EXPECT_EQ(lastCompilation, 0);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].type, kInformation);
}

// A "Save in" folder where the export folder cannot be made is refused with
// the system's word for why. Each case runs in a child of its own, which
// may take another user's identity or a mount namespace.
struct UnwritableCase {
    const char* name;
    // Makes folder unwritable for the child; false when this machine cannot.
    bool (*prepare)(const std::string& folder);
    const char* reason;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class UnwritableFolder : public Wizard, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFolder, IsRefusedWithTheReason)
{
    const UnwritableCase& c = GetParam();
    const std::string folder = dir / "Music";
    fs::create_directory(folder);
    chmod(dir.Path().c_str(), 0755);
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        std::string told = "(cannot prepare)";
        if (c.prepare(folder)) {
            Page(0).texts[IDC_FOLDER] = folder;
            Press(ID_WIZNEXT);
            told = screen.shown.size() == 1 && exports.empty() ? screen.shown[0].text : "(no single refusal)";
        }
        ExitWithAnswer(answer[1], told);
    }
    close(answer[1]);
    const std::string told = ReadAnswer(answer[0]);
    waitpid(child, nullptr, 0);
    if (told == "(cannot prepare)") GTEST_SKIP() << "this machine cannot make the folder unwritable so";
    EXPECT_EQ(told, std::string(kText210) + folder + "\n\n" + c.reason);
    EXPECT_TRUE(fs::is_empty(folder));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableFolder,
    ::testing::Values(UnwritableCase{"WithoutWritePermission",
                                     [](const std::string& folder) {
                                         chmod(folder.c_str(), 0555);
                                         // Root may write anyway: the child becomes another user.
                                         if (geteuid() != 0) return true;
                                         const passwd* nobody = getpwnam("nobody");
                                         uid_t other = nobody ? nobody->pw_uid : 65534;
                                         return setresgid(other, other, other) == 0 &&
                                                setresuid(other, other, other) == 0;
                                     },
                                     "Permission denied"},
                      UnwritableCase{"OnAReadOnlyFileSystem",
                                     [](const std::string& folder) {
                                         return unshare(CLONE_NEWNS) == 0 &&
                                                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                                mount("plext-test", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) == 0;
                                     },
                                     "Read-only file system"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

// The user the tests make files of, and a group that they share with the
// user's in a team folder.
uid_t OtherUser()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}
constexpr gid_t kTeamGroup = 4242;

// Whether another member of the team group may put a name into folder: a
// child becomes them and tries.
bool TeamMateMayWriteIn(const std::string& folder)
{
    pid_t child = fork();
    if (child == 0) {
        const gid_t groups[] = {kTeamGroup};
        const uid_t other = OtherUser();
        _exit(setgroups(1, groups) == 0 && setresgid(other, other, other) == 0 && setresuid(other, other, other) == 0 &&
                      symlink("/nowhere", (folder + "/planted").c_str()) == 0
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A default ACL that grants the team group rwx, as the kernel keeps it: a
// 4-byte version, then tag, permissions and id of each entry, little-endian.
bool GrantTeamByDefault(const std::string& folder)
{
    const std::uint32_t any = 0xFFFFFFFF;
    const struct {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    } entries[] = {{0x01, 7, any}, {0x04, 5, any}, {0x08, 7, kTeamGroup}, {0x10, 7, any}, {0x20, 5, any}};
    std::string value("\x02\x00\x00\x00", 4);
    for (const auto& entry : entries)
        for (std::uint32_t field : {std::uint32_t{entry.tag}, std::uint32_t{entry.permissions}, entry.id})
            for (int byte = 0; byte < (field == entry.id ? 4 : 2); ++byte)
                value += static_cast<char>(field >> (8 * byte) & 0xFF);
    return setxattr(folder.c_str(), "system.posix_acl_default", value.data(), value.size(), 0) == 0;
}

// A folder of the owner and group, with the mode.
void MakeFolder(const std::string& path, mode_t mode, uid_t owner, gid_t group)
{
    fs::create_directory(path);
    EXPECT_EQ(chown(path.c_str(), owner, group), 0);
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
}

const char* const kNotSavedIn = "The playlist files cannot be saved in the selected \"Save in\" folder\n";
const char* const kOthersOwn =
    " belongs to another user (nobody), who could move the folder that the export writes to and put another in its "
    "place. Choose a folder that belongs to you or to root.";

// The "Save in" folder is trusted as the tool's folder is: one that another
// user owns (or one on the way to it) is refused with a box naming it and
// why, for its owner could rename the export folder away and put their own
// in its place. In a sound shared folder nobody else may write the export
// folder, which is empty, when the host starts writing into it, whatever the
// umask, a setgid folder or a default ACL would give; afterwards it has what
// they give.
struct SaveInCase {
    const char* name;
    mode_t umask;
    // Lays out the folder and gives the "Save in" path; "" when this machine cannot.
    std::string (*lay)(Wizard& w);
    const char* refused;  // the folder the box names, under the test's folder; nullptr: the export goes on
    // What the export folder has once the export has ended.
    std::function<void(const std::string& folder)> afterwards;
};

void PrintTo(const SaveInCase& c, std::ostream* out) { *out << c.name; }

class SaveIn : public Wizard, public ::testing::WithParamInterface<SaveInCase> {};

TEST_P(SaveIn, IsTrustedAsTheToolFolderIs)
{
    const SaveInCase& c = GetParam();
    if (geteuid() != 0) GTEST_SKIP() << "another user's folder can only be made by root";
    chmod(dir.Path().c_str(), 0755);
    const std::string saveIn = c.lay(*this);
    if (saveIn.empty()) GTEST_SKIP() << "this machine keeps no ACLs in the temporary folder";
    Page(0).texts[IDC_FOLDER] = saveIn;
    bool privateDuringExport = false;
    duringExport = [&](const std::string& folder) {
        privateDuringExport = fs::is_empty(folder) && !TeamMateMayWriteIn(folder);
    };
    const mode_t before = umask(c.umask);
    Press(ID_WIZNEXT);
    umask(before);
    if (c.refused) {
        EXPECT_EQ(Texts(),
                  (std::vector<std::string>{kText306, kNotSavedIn + saveIn + "\n\n" + dir / c.refused + kOthersOwn}));
        EXPECT_TRUE(exports.empty());
        for (const auto& entry : fs::recursive_directory_iterator(dir / c.refused))
            EXPECT_NE(entry.path().filename(), kFolderName) << entry.path();
        return;
    }
    ASSERT_EQ(exports.size(), 1u) << ::testing::PrintToString(Texts());
    EXPECT_TRUE(privateDuringExport);
    c.afterwards(exports[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveIn,
    ::testing::Values(SaveInCase{"AnotherUsersStickyTeamFolder",
                                 022,
                                 [](Wizard& w) {
                                     MakeFolder(w.dir / "team", 01777, OtherUser(), OtherUser());
                                     w.screen.Answer({ui::IDYES});
                                     return w.dir / "team/music";
                                 },
                                 "team",
                                 {}},
                      SaveInCase{"MadeByAnotherUserWhileTheQuestionIsOpen",
                                 022,
                                 [](Wizard& w) {
                                     MakeFolder(w.dir / "shared", 01777, 0, 0);
                                     w.screen.Answer({ui::IDYES});
                                     w.screen.whileShown = [&w](const ui::ScriptedUserInterface::Shown& shown) {
                                         if (shown.text != kText306) return;
                                         MakeFolder(w.dir / "shared/music", 0777, OtherUser(), OtherUser());
                                     };
                                     return w.dir / "shared/music";
                                 },
                                 "shared/music",
                                 {}},
                      SaveInCase{"StickySetgidTeamFolderUnderUmask002",
                                 002,
                                 [](Wizard& w) {
                                     MakeFolder(w.dir / "team", 03775, 0, kTeamGroup);
                                     return w.dir / "team";
                                 },
                                 nullptr,
                                 [](const std::string& folder) {
                                     struct stat st {};
                                     ASSERT_EQ(stat(folder.c_str(), &st), 0);
                                     EXPECT_EQ(st.st_mode & 07777, 02775u);
                                     EXPECT_EQ(st.st_gid, kTeamGroup);
                                 }},
                      SaveInCase{"RootsStickyFolderUnderUmask000",
                                 000,
                                 [](Wizard& w) {
                                     MakeFolder(w.dir / "shared", 01777, 0, 0);
                                     return w.dir / "shared";
                                 },
                                 nullptr,
                                 [](const std::string& folder) {
                                     struct stat st {};
                                     ASSERT_EQ(stat(folder.c_str(), &st), 0);
                                     EXPECT_EQ(st.st_mode & 07777, 0777u);
                                 }},
                      SaveInCase{
                          "OwnFolderWithADefaultAclForTheTeam",
                          022,
                          [](Wizard& w) { return GrantTeamByDefault(w.documents) ? w.documents : std::string(); },
                          nullptr,
                          [](const std::string& folder) { EXPECT_TRUE(TeamMateMayWriteIn(folder)); }}),
    [](const ::testing::TestParamInfo<SaveInCase>& info) { return info.param.name; });

TEST_F(Wizard, RelativeFolderIsMadeAbsoluteBeforeUse)
{
    fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    Page(0).texts[IDC_FOLDER] = "Documents";
    Press(ID_WIZNEXT);
    fs::current_path(before);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0], documents + "/" + kFolderName);
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], documents);  // the field shows what is used
}

// The field shows a path as text; the path itself keeps its bytes unless
// the user types, and typed text that names no file is refused.
TEST_F(Wizard, FolderFieldShowsTextButKeepsThePathsBytes)
{
    services.displayFileName = [](const std::string& path) {
        std::string shown;
        for (unsigned char c : path) shown += c < 0x80 ? static_cast<char>(c) : '?';
        return shown;
    };
    services.fileNameFromDisplay = [](const std::string& text, std::string& path) {
        if (text.find('?') != std::string::npos) return false;
        path = text;
        return true;
    };
    services.homeFolder = [this] { return dir.Path(); };
    const std::string latin1 = dir / "Caf\xe9";
    fs::create_directory(latin1);
    fs::create_directory(dir / "Music");
    screen.Browse(latin1);
    PressPage(IDC_BROWSE);
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], dir / "Caf?");
    Press(ID_WIZNEXT);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0], latin1 + "/" + kFolderName);

    Press(ID_WIZBACK);
    Page(0).texts[IDC_FOLDER] = dir / "Other?";  // typed: names no file
    screen.shown.clear();
    Press(ID_WIZNEXT);
    EXPECT_EQ(exports.size(), 1u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText210 + dir / "Other?"}));
    EXPECT_FALSE(fs::exists(dir / "Other"));

    for (const char* typed : {"~/Music", "~"}) {
        Page(0).texts[IDC_FOLDER] = typed;
        Press(ID_WIZNEXT);
        Press(ID_WIZBACK);
    }
    ASSERT_EQ(exports.size(), 3u);
    EXPECT_EQ(exports[1], dir / "Music/" + kFolderName);
    EXPECT_EQ(exports[2], dir.Path() + "/" + kFolderName);
}

// Typing into the field changes only what was typed: the components left
// where they were shown keep their bytes, and any other component that holds
// the character shown for bytes that cannot be shown is refused, never turned
// into a folder of other bytes. Open Folder names the folder as it is shown.
TEST_F(Wizard, EditedFolderTextKeepsTheBytesOfWhatWasNotTyped)
{
    ShowFileNamesAsTheDesktop();
    const std::string latin1 = dir / "Caf\xe9", shown = dir / "Caf\xEF\xBF\xBD";
    fs::create_directories(latin1 + "/Sub");
    fs::create_directories(dir / "Other/Caf\xe9");
    screen.Browse(latin1);
    PressPage(IDC_BROWSE);
    ASSERT_EQ(Page(0).texts[IDC_FOLDER], shown);

    const struct {
        std::string typed;
        std::string exported;  // "" when refused
    } cases[] = {
        {shown + "/Sub", latin1 + "/Sub/"},   // a component added at the end
        {dir / "Other/Caf\xEF\xBF\xBD", ""},  // moved under a typed component: the same text, another folder
        {shown + "/", latin1 + "//"},
        {shown + "2", ""},  // the undecodable component itself typed
        {dir / "\xEF\xBF\xBD", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen.Browse(latin1);
        PressPage(IDC_BROWSE);
        Page(0).texts[IDC_FOLDER] = c.typed;
        exports.clear();
        screen.shown.clear();
        Press(ID_WIZNEXT);
        if (c.exported.empty()) {
            EXPECT_TRUE(exports.empty());
            EXPECT_EQ(Texts(),
                      (std::vector<std::string>{"The name of the \"Save in\" folder cannot be typed: it holds "
                                                "characters that cannot be shown.\nChoose the folder with "
                                                "Browse.\n\n" +
                                                c.typed}));
        } else {
            ASSERT_EQ(exports.size(), 1u);
            EXPECT_EQ(exports[0], c.exported + kFolderName);
            Press(ID_WIZBACK);
        }
    }
    // Nothing was made under a name of replacement characters.
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find("\xEF\xBF\xBD"), std::string::npos) << entry.path();
    EXPECT_FALSE(fs::exists(dir / "Other/Caf\xe9/" + kFolderName));

    screen.Browse(latin1);
    PressPage(IDC_BROWSE);
    ToStep2();
    openSucceeds = false;
    PressPage(IDC_OPEN_FOLDER);
    EXPECT_EQ(opened.back(), exports.back());
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText210 + shown + "/" + kFolderName + "(1)"}));
}

// Each form of the table, typed into "Save in" over the folder shown, is
// taken or refused by Next as the table says (Yes to every question). Browse
// then opens at the folder that Next takes, ".." as the system takes it, and
// offers OK only where Next takes the folder: where it does not, the browser
// says Next's own words.
TEST_F(Wizard, TypedFormsAreTakenOrRefusedByNextAndByTheBrowserAlike)
{
    ShowFileNamesAsTheDesktop();
    const std::string d = dir.Path(), home = dir / "home", shown = dir / "caf\xE9";
    services.homeFolder = [home] { return home; };
    MakeTypedFormsFolders(d, home);
    screen.whileShown = [this](const ui::ScriptedUserInterface::Shown& box) {
        if ((box.type & ui::MB_BUTTONMASK) == ui::MB_YESNO) screen.Answer({ui::IDYES});
    };
    // A relative path is taken in the folder shown.
    struct WorkIn {
        fs::path before = fs::current_path();
        explicit WorkIn(const std::string& folder) { fs::current_path(folder); }
        ~WorkIn() { fs::current_path(before); }
    } workIn(shown);

    for (const TypedForm& form : kTypedForms) {
        if (!form.fitsStepOne) continue;
        SCOPED_TRACE(form.name);
        const std::string typed = Fill(form.typed, d, home);
        const bool taken = form.meaning == TypedMeaning::Taken;
        const std::string folder = taken ? Fill(form.folder, d, home) : typed;
        const std::string refusal = taken ? "" : Fill(form.refusal, d, home, typed);
        screen.Browse(shown);
        PressPage(IDC_BROWSE);
        Page(0).texts[IDC_FOLDER] = typed;
        exports.clear();
        screen.shown.clear();
        Press(ID_WIZNEXT);
        if (taken) {
            ASSERT_EQ(exports.size(), 1u);
            EXPECT_TRUE(fs::equivalent(fs::path(exports[0]).parent_path(), folder)) << exports[0];
            Press(ID_WIZBACK);
        } else {
            EXPECT_TRUE(exports.empty());
            ASSERT_FALSE(screen.shown.empty());
            EXPECT_EQ(screen.shown.back().text, refusal);
            // The reason at once: no offer to make what cannot be made.
            EXPECT_EQ(screen.shown.size(), 1u) << screen.shown.front().text;
        }
        if (form.meaning == TypedMeaning::TextRefused) continue;  // no folder to open the browser at
        Page(0).texts[IDC_FOLDER] = typed;
        screen.Browse(folder);
        PressPage(IDC_BROWSE);
        ASSERT_FALSE(screen.browsed.empty());
        // The browser follows ".." in the folder it opens at.
        if (taken) {
            EXPECT_EQ(FolderThroughParents(screen.browsed.back().initial), folder);
        }
        EXPECT_EQ(screen.browsed.back().refused, refusal);
    }
}

// Step 1's field never holds a folder cut short: a folder that it cannot
// hold whole, handed back by a browser that did not check it or grown past
// the limit by "~", is refused with the reason, and the field and the folder
// stay as they were. One that just fits is taken whole.
TEST_F(Wizard, StepOneNeverShortensAFolder)
{
    const std::string tooLong =
        "The path of this folder is too long: a folder path may have at most 200 characters.\nChoose a folder with a "
        "shorter path.";
    const std::string fits = dir / std::string(200 - dir.Path().size() - 1, 'f');
    const std::string over = dir / std::string(201 - dir.Path().size() - 1, 'o');
    ASSERT_EQ(fits.size(), 200u);
    fs::create_directory(fits);
    fs::create_directory(over);
    screen.checksFolders = false;

    screen.Browse(over);
    PressPage(IDC_BROWSE);
    EXPECT_EQ(Texts(), std::vector<std::string>{tooLong});
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], documents);

    screen.shown.clear();
    services.homeFolder = [over] { return over; };
    Page(0).texts[IDC_FOLDER] = "~/Music";
    Press(ID_WIZNEXT);
    EXPECT_EQ(Texts(), std::vector<std::string>{tooLong});
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], "~/Music");
    EXPECT_TRUE(exports.empty());
    EXPECT_FALSE(fs::exists(over + "/Music"));

    screen.shown.clear();
    screen.Browse(fits);
    PressPage(IDC_BROWSE);
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], fits);
    ToStep2();
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0], fits + "/" + kFolderName);
}

// A field keeps the functions it is given, lambdas that end with the
// statement that builds it included.
TEST(FolderField, KeepsTheFunctionsItIsGiven)
{
    FolderField field([](const std::string& path) { return "<" + path + ">"; },
                      [](const std::string& text, std::string& path) {
                          path = "[" + text + "]";
                          return true;
                      });
    EXPECT_EQ(field.Show("/a"), "<>/<a>");
    std::string path;
    EXPECT_EQ(field.Read("<>/<a>/b", path), FolderTextReading::Named);
    EXPECT_EQ(path, "/a/[b]");
}

TEST(ExpandHomeFolder, OnlyATildeAloneOrBeforeASlashIsHome)
{
    EXPECT_EQ(ExpandHomeFolder("~", "/home/u"), "/home/u");
    EXPECT_EQ(ExpandHomeFolder("~/Music", "/home/u"), "/home/u/Music");
    EXPECT_EQ(ExpandHomeFolder("~/Music", "/"), "/Music");
    EXPECT_EQ(ExpandHomeFolder("~other/Music", "/home/u"), "~other/Music");
    EXPECT_EQ(ExpandHomeFolder("/data/~", "/home/u"), "/data/~");
    EXPECT_EQ(ExpandHomeFolder("~/Music", ""), "~/Music");
}

TEST_F(Wizard, Step2AsksWhetherTheFilesWereRegisteredUntilAButtonWasUsed)
{
    ToStep2();
    EXPECT_EQ(Page(1).focused, (std::vector<int>{IDC_OPEN_FOLDER}));
    screen.Answer({ui::IDNO});
    Press(ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    ASSERT_EQ(Texts(), (std::vector<std::string>{kText304}));
    EXPECT_EQ(screen.shown[0].type, ui::MB_YESNO | kWarning | ui::MB_DEFBUTTON2);

    // Back, a second export into a new folder, and the question comes again.
    Press(ID_WIZBACK);
    Press(ID_WIZNEXT);
    ASSERT_EQ(exports.size(), 2u);
    EXPECT_EQ(exports[1], documents + "/" + kFolderName + "(1)");
    screen.shown.clear();
    screen.Answer({ui::IDYES});
    Press(ID_WIZNEXT);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText304}));
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_FALSE(g_bRemindRegister);
}

TEST_F(Wizard, Step2ButtonsClearTheReminder)
{
    for (int button : {IDC_OPEN_FOLDER, IDC_START_JUKEBOX}) {
        g_bRemindRegister = true;
        if (sheet.GetActiveIndex() == 0) ToStep2();
        PressPage(button);
        EXPECT_FALSE(g_bRemindRegister);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{documents + "/" + kFolderName}));
    // No jukebox is installed here.
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText209}));
    EXPECT_EQ(screen.shown[0].type, ui::MB_ICONERROR);
    Press(ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(screen.shown.size(), 1u);

    // Open Folder that fails names the export folder, and says why first
    // where the desktop says.
    Press(ID_WIZBACK);
    screen.shown.clear();
    openSucceeds = false;
    PressPage(IDC_OPEN_FOLDER);
    openFailure = "No application is registered as handling this file";
    PressPage(IDC_OPEN_FOLDER);
    const std::string folder = documents + "/" + kFolderName;
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  kText210 + folder,
                  "No application is registered as handling this file\n\nThe folder cannot be opened:\n" + folder}));
}

TEST_F(Wizard, Step3DisablesCancelUntilBackAndFinishEnds)
{
    ToStep2();
    PressPage(IDC_OPEN_FOLDER);
    Press(ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(view.buttons, PSWIZB_BACK | PSWIZB_FINISH);
    EXPECT_TRUE(view.disabled.count(IDCANCEL));
    Press(IDCANCEL);
    sheet.OnClose();
    EXPECT_TRUE(view.ended.empty());
    EXPECT_EQ(Page(2).pageRect, sheet.SavedPageRect());

    Press(ID_WIZBACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_FALSE(view.disabled.count(IDCANCEL));
    Press(ID_WIZNEXT);  // the reminder was cleared: no question
    Press(ID_WIZFINISH);
    EXPECT_EQ(view.ended, (std::vector<int>{ID_WIZFINISH}));
    EXPECT_TRUE(screen.shown.empty());
}

// "Save in" on a disk that never answers: Next returns at once and says that
// it checks, Cancel and the close box still answer, and neither that nor 200
// changes of the field under it, each with Next, keeps a folder that answers
// from being exported into. Nothing is made under the dead folder.
TEST_F(Wizard, ADeadDiskHoldsNeitherTheWindowNorALaterFolder)
{
    auto dead = std::make_shared<DeadDisk>();
    const std::string deadFolder = dir / "dead";
    services.askAboutSaveIn = [dead, deadFolder](const SaveInQuestion& question) {
        if (question.folder.starts_with(deadFolder)) dead->Hang();
        return AskAboutSaveIn(question);
    };
    struct Revive {
        std::shared_ptr<DeadDisk> disk;
        ~Revive() { disk->ComeBack(); }
    } revive{dead};

    Page(0).texts[IDC_FOLDER] = deadFolder + "/music";
    sheet.OnCommand(ID_WIZNEXT);
    EXPECT_TRUE(create.IsChecking());
    EXPECT_EQ(Page(0).checking[IDC_FOLDER], "Checking\u2026");
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    screen.Answer({ui::IDNO, ui::IDNO});
    sheet.OnCommand(IDCANCEL);
    sheet.OnClose();
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText303, kText303}));
    EXPECT_TRUE(view.ended.empty());
    // Cancel's question withdrew Next: the user presses it again.
    EXPECT_FALSE(create.IsChecking());
    EXPECT_EQ(Page(0).checking[IDC_FOLDER], "");
    screen.shown.clear();

    for (int change = 0; change < 200; ++change) {
        Page(0).texts[IDC_FOLDER] = deadFolder + "/" + std::to_string(change);
        sheet.OnCommand(ID_WIZNEXT);
    }
    Page(0).texts[IDC_FOLDER] = documents;
    Press(ID_WIZNEXT);
    EXPECT_EQ(exports, (std::vector<std::string>{documents + "/" + kFolderName}));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(Page(0).checking[IDC_FOLDER], "");
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText301}));
    EXPECT_FALSE(fs::exists(deadFolder));
}

// An answer that comes once the user has gone on is dropped: about a text
// that the field no longer shows, or after Cancel's question withdrew Next
// (were it taken, the export would run under that question). Next pressed
// again asks again.
TEST_F(Wizard, AnAnswerAfterTheUserWentOnIsDropped)
{
    struct Case {
        const char* name;
        void (*goOn)(Wizard& w);
    };
    const Case cases[] = {
        {"TextChanged", [](Wizard& w) { w.Page(0).texts[IDC_FOLDER] = w.dir.Path(); }},
        {"CancelAnsweredNo",
         [](Wizard& w) {
             w.screen.Answer({ui::IDNO});
             w.sheet.OnCommand(IDCANCEL);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slow = std::make_shared<DeadDisk>();
        services.askAboutSaveIn = [slow](const SaveInQuestion& question) {
            slow->Hang();
            return AskAboutSaveIn(question);
        };
        Page(0).texts[IDC_FOLDER] = documents;
        screen.shown.clear();
        exports.clear();
        sheet.OnCommand(ID_WIZNEXT);
        ASSERT_TRUE(create.IsChecking());
        c.goOn(*this);
        slow->ComeBack();
        Press(ID_WIZNEXT);
        ASSERT_EQ(exports.size(), 1u);
        EXPECT_EQ(exports[0], Page(0).texts[IDC_FOLDER] + "/" + kFolderName);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        Press(ID_WIZBACK);
    }
}

TEST_F(Wizard, CancelAsksBeforeTheWizardCloses)
{
    screen.Answer({ui::IDNO});
    Press(IDCANCEL);
    EXPECT_TRUE(view.ended.empty());
    ToStep2();
    screen.Answer({ui::IDYES});
    sheet.OnClose();
    EXPECT_EQ(Texts(), (std::vector<std::string>{kText303}));
    EXPECT_EQ(screen.shown[0].type, ui::MB_YESNO | kWarning);
    EXPECT_EQ(view.ended, (std::vector<int>{IDCANCEL}));
}

TEST_F(Wizard, BrowseOffersOkOnlyForPathsShorterThan201Characters)
{
    std::string longPath = "/" + std::string(199, 'x') + "\xC3\xA9";  // 201 characters, 202 bytes
    screen.Browse(longPath);
    screen.Browse(dir / "chosen");
    PressPage(IDC_BROWSE);
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], documents);
    PressPage(IDC_BROWSE);
    EXPECT_EQ(Page(0).texts[IDC_FOLDER], dir / "chosen");
    ASSERT_EQ(screen.browsed.size(), 2u);
    EXPECT_FALSE(screen.browsed[0].accepted);
    EXPECT_EQ(screen.browsed[0].title, "Select a folder");
    EXPECT_EQ(screen.browsed[0].initial, documents);
    EXPECT_TRUE(screen.browsed[1].accepted);
    EXPECT_EQ(Utf16Length(longPath.substr(0, 200)), 200u);
}

// The browser opens at the folder that Next would take: "~" is the home
// folder, and a relative folder is taken from the working directory.
TEST_F(Wizard, BrowseOpensAtTheFolderThatNextTakes)
{
    services.homeFolder = [this] { return dir.Path(); };
    const std::string here = fs::current_path();
    const std::pair<std::string, std::string> cases[] = {
        {"~/Music", dir / "Music"}, {"~", dir.Path()}, {"Music", here + "/Music"}, {"/data", "/data"}, {"", ""}};
    for (const auto& [typed, opened] : cases) {
        Page(0).texts[IDC_FOLDER] = typed;
        PressPage(IDC_BROWSE);
        ASSERT_FALSE(screen.browsed.empty());
        EXPECT_EQ(screen.browsed.back().initial, opened) << typed;
        EXPECT_EQ(Page(0).texts[IDC_FOLDER], typed) << "a browser left with Cancel changed the folder";
    }
}

// The browser counts a path in UTF-16 units; a byte that is not part of
// UTF-8 shows as one character and counts as one.
TEST(BrowserLimit, CountsEachByteThatIsNotUtf8AsOneCharacter)
{
    const struct {
        const char* text;
        std::size_t units;
    } cases[] = {
        {"/abc", 4},
        {"/caf\xC3\xA9", 5},       // é: two bytes, one unit
        {"/\xE2\x82\xAC", 2},      // €: three bytes, one unit
        {"/\xF0\x9F\x8E\xB5", 3},  // beyond the basic plane: a surrogate pair
        {"/Caf\xE9", 5},           // Latin-1 é alone
        {"/\xFC\xFD", 3},          // bytes that never begin UTF-8
        {"/\xF0\x9F", 3},          // a sequence cut short: each byte one
        {"/\xC0\xAF", 3},          // an overlong form
        {"/\xED\xA0\x80", 4},      // a surrogate's encoding
        {"/\x80", 2},              // a continuation byte alone
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
    // 200 such bytes are within the limit of 200 characters, 201 are not.
    EXPECT_EQ(Utf16Length(std::string(200, '\xFC')), 200u);
}

// The jukebox: its path resolved once, the user's first; the version checked
// beside the program that is started.
struct JukeboxCase {
    const char* name;
    const char* userPath;     // relative to the test's folder; nullptr: none
    const char* machinePath;  // likewise
    HRESULT result;
    const char* startedPath;  // nullptr: nothing started
};

void PrintTo(const JukeboxCase& c, std::ostream* out) { *out << c.name; }

class StartJukeboxTable : public ::testing::TestWithParam<JukeboxCase> {};

TEST_P(StartJukeboxTable, Table)
{
    const JukeboxCase& c = GetParam();
    TempDir dir;
    fs::create_directories(dir / "v5");
    fs::create_directories(dir / "v3");
    fs::create_directories(dir / "none");
    WriteFile(dir / "v5/Version.txt", "5.1.0\n");
    WriteFile(dir / "v3/Version.txt", "3.9.9\n");
    if (c.userPath)
        Seed(dir.Path(),
             Hive::CurrentUser,
             kJukeboxKey,
             "InstalledPath",
             Platform::Registry::REG_SZ,
             Bytes(dir / c.userPath));
    if (c.machinePath)
        Seed(dir.Path(),
             Hive::LocalMachine,
             kJukeboxKey,
             "InstalledPath",
             Platform::Registry::REG_SZ,
             Bytes(dir / c.machinePath));
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    std::vector<Platform::Process::StartInfo> started;
    HRESULT result = StartJukebox(registry, "", [&](const Platform::Process::StartInfo& info) {
        started.push_back(info);
        return 0;
    });
    EXPECT_EQ(result, c.result);
    if (!c.startedPath) {
        EXPECT_TRUE(started.empty());
        return;
    }
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, dir / c.startedPath);
    EXPECT_EQ(started[0].arguments, (std::vector<std::string>{""}));
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, StartJukeboxTable,
    ::testing::Values(
        JukeboxCase{"MachineOnly", nullptr, "v5/melodeck", 0, "v5/melodeck"},
        JukeboxCase{"UserPathIsStartedAndChecked", "v5/melodeck", "v3/melodeck", 0, "v5/melodeck"},
        // The machine's jukebox is recent, but the user's older one would be started.
        JukeboxCase{"UserPathTooOld", "v3/melodeck", "v5/melodeck", static_cast<HRESULT>(0x80042004u), nullptr},
        JukeboxCase{"NoVersionFile", "none/melodeck", nullptr, static_cast<HRESULT>(0x80004005u), nullptr},
        JukeboxCase{"NotInstalled", nullptr, nullptr, 2, nullptr}),
    [](const ::testing::TestParamInfo<JukeboxCase>& info) { return info.param.name; });

TEST(StartJukeboxTest, AProgramThatCannotStartFails)
{
    TempDir dir;
    WriteFile(dir / "Version.txt", "4.0\n");
    Seed(dir.Path(),
         Hive::LocalMachine,
         kJukeboxKey,
         "InstalledPath",
         Platform::Registry::REG_SZ,
         Bytes(dir / "missing-program"));
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    EXPECT_EQ(StartJukebox(registry, "", Platform::Process::StartDetached), static_cast<HRESULT>(0x80004005u));
}

}  // namespace
