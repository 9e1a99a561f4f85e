// The naming of a new folder, step by step: each way out of it does what a
// user expects, and no step makes a folder that the user did not ask for.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FolderHelpers.h"
#include "FolderNaming.h"
#include "TestSupport.h"

using namespace TravaneTool;

namespace {

using State = FolderNaming::State;
using A = NamingAction;

enum class Step { Make, Enter, Click, Ok, FocusLeft, Escape, Cancel, Close, Made, Refused };

NamingAction Take(FolderNaming& naming, Step step)
{
    switch (step) {
    case Step::Make:
        return naming.MakeNewFolder();
    case Step::Enter:
        return naming.Enter();
    case Step::Click:
        return naming.ClickElsewhere();
    case Step::Ok:
        return naming.Ok();
    case Step::FocusLeft:
        return naming.FocusLeft();
    case Step::Escape:
        return naming.Escape();
    case Step::Cancel:
        return naming.Cancel();
    case Step::Close:
        return naming.Close();
    case Step::Made:
        return naming.Made();
    case Step::Refused:
        return naming.Refused();
    }
    return A::None;
}

struct Case {
    const char* name;
    std::vector<std::pair<Step, NamingAction>> steps;  // each step, and what the browser is to do
    State after;
};

TEST(FolderNaming, EachWayOutDoesWhatTheUserAsked)
{
    const Case cases[] = {
        {"Enter makes it, and selects it",
         {{Step::Make, A::Edit}, {Step::Enter, A::Make}, {Step::Made, A::Select}},
         State::Idle},
        {"a click elsewhere makes it",
         {{Step::Make, A::Edit}, {Step::Click, A::Make}, {Step::Made, A::Select}},
         State::Idle},
        {"OK makes it, and chooses it",
         {{Step::Make, A::Edit}, {Step::Ok, A::Make}, {Step::Made, A::Choose}},
         State::Idle},
        {"OK while Enter's name is checked chooses it once made",
         {{Step::Make, A::Edit}, {Step::Enter, A::Make}, {Step::Ok, A::None}, {Step::Made, A::Choose}},
         State::Idle},
        {"Esc makes nothing", {{Step::Make, A::Edit}, {Step::Escape, A::Drop}, {Step::Made, A::None}}, State::Idle},
        {"Cancel makes nothing", {{Step::Make, A::Edit}, {Step::Cancel, A::Drop}}, State::Idle},
        {"the window closed makes nothing", {{Step::Make, A::Edit}, {Step::Close, A::Drop}}, State::Idle},
        {"the focus leaving keeps the name in its editor",
         {{Step::Make, A::Edit}, {Step::FocusLeft, A::Keep}, {Step::FocusLeft, A::Keep}, {Step::Enter, A::Make}},
         State::Making},
        {"a second Make New Folder does nothing more",
         {{Step::Make, A::Edit}, {Step::Make, A::None}, {Step::Enter, A::Make}, {Step::Make, A::None}},
         State::Making},
        {"a refused name, by OK, is named again and not chosen once mended",
         {{Step::Make, A::Edit},
          {Step::Ok, A::Make},
          {Step::Refused, A::Edit},
          {Step::Enter, A::Make},
          {Step::Made, A::Select}},
         State::Idle},
        {"a name being checked is not made twice",
         {{Step::Make, A::Edit}, {Step::Enter, A::Make}, {Step::Click, A::None}},
         State::Making},
        {"with no naming, no step makes or drops anything",
         {{Step::Enter, A::None},
          {Step::Click, A::None},
          {Step::Ok, A::None},
          {Step::FocusLeft, A::None},
          {Step::Escape, A::None},
          {Step::Cancel, A::None},
          {Step::Close, A::None},
          {Step::Made, A::None},
          {Step::Refused, A::None}},
         State::Idle},
        {"after a naming is dropped, Make New Folder starts another",
         {{Step::Make, A::Edit}, {Step::Cancel, A::Drop}, {Step::Make, A::Edit}, {Step::Ok, A::Make}},
         State::Making},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderNaming naming;
        int at = 0;
        for (const auto& [step, expected] : c.steps) {
            EXPECT_EQ(Take(naming, step), expected) << "step " << at;
            ++at;
        }
        EXPECT_EQ(naming.Current(), c.after);
    }
}

}  // namespace

// A making in dir of text, with file names that are the text but for one
// name that cannot be typed and one in Latin-1, a refusal of folders named
// "refused", and paths shown after "shown ".
namespace {

FolderMaking MakingIn(const std::string& dir, const std::string& text)
{
    return FolderMaking{
        .text = text,
        .folder = dir,
        .language = 0x0409,
        .fromDisplay =
            [](const std::string& typed, std::string& name) {
                if (typed == "untypeable") return false;
                name = typed == "Latin-1 \xc3\xa9" ? "Latin-1 \xe9" : typed;
                return true;
            },
        .displayFileName = [](const std::string& path) { return "shown " + path; },
        .refusal =
            [](const std::string& path) {
                return path.size() >= 8 && path.compare(path.size() - 8, 8, "/refused") == 0 ? "Refused here." : "";
            },
        .withdrawn = nullptr,
    };
}

}  // namespace

// Making a named folder: a name refused for its text or by the check of the
// folder that it would be makes nothing; a name taken is said so; a sound
// name is made in the file names' encoding; a withdrawn one is not made.
TEST(FolderNaming, MakeNamedFolderMakesOnlyWhatTheCheckTakes)
{
    const char* const kControl =
        "A folder's name cannot contain control characters, such as a line break or a tab. Type another name.";
    TestSupport::TempDir dir;
    ASSERT_EQ(mkdir((dir / "taken").c_str(), 0700), 0);
    const struct {
        const char* text;
        const char* why;   // nullptr: an error of the system's, any text
        const char* made;  // the name made; "" for none
        bool withdrawn = false;
    } cases[] = {
        {"Playlists", "", "Playlists"},
        {"Latin-1 \xc3\xa9", "", "Latin-1 \xe9"},
        {"a/b", "A folder's name cannot contain \"/\". Type another name.", ""},
        // Control characters, as pasted: C0, DEL and C1 (U+0085).
        {"first\nsecond", kControl, ""},
        {"tab\there", kControl, ""},
        {"del\x7f", kControl, ""},
        {"next\xc2\x85line", kControl, ""},
        {"not UTF-8 \xff\t", kControl, ""},
        {"refused", "Refused here.", ""},
        {"taken", "This folder already holds a file or folder of that name. Type another name.", ""},
        {"untypeable", nullptr, ""},
        {"..", nullptr, ""},
        {"Withdrawn", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FolderMaking making = MakingIn(dir.Path(), c.text);
        if (c.withdrawn) making.withdrawn = std::make_shared<std::atomic<bool>>(true);
        const FolderMade made = MakeNamedFolder(making);
        if (c.why) {
            EXPECT_EQ(made.why, c.why);
        } else {
            EXPECT_FALSE(made.why.empty());
        }
        EXPECT_EQ(made.withdrawn, c.withdrawn);
        if (*c.made) {
            EXPECT_EQ(made.name, c.made);
            EXPECT_TRUE(IsDirectory(dir / c.made));
        }
    }
    // Nothing else was made.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Latin-1 \xe9", "Playlists", "taken"}));
}

// A new folder that others could write in once it had what a plain mkdir
// gives is not left behind, and the check's reason is given.
TEST(FolderNaming, MakeNamedFolderLeavesNoFolderThatOthersMayWrite)
{
    TestSupport::TempDir dir;
    const mode_t saved = umask(0);
    const FolderMade made = MakeNamedFolder(MakingIn(dir.Path(), "Open"));
    umask(saved);
    EXPECT_EQ(made.why,
              "The export cannot begin: another user could replace or change\nshown " + dir / "Open" +
                  "\n\nOther users may write to this folder, and it has no sticky bit to keep them from renaming or "
                  "removing what it holds.");
    EXPECT_FALSE(PathExists(dir / "Open"));
}
