// The tool's texts: English as written, every language complete, and the
// language chosen from the thread's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "LanguageOfText.h"
#include "ListedLanguages.h"
#include "Resources/DialogTexts.h"
#include "Resources/StringTable.h"

using namespace TravaneTool;

namespace {

// The tests below that go through every language look only at these ids, so a text added to the
// table is checked in the translations only once its id stands here.
const unsigned kIds[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 201, 202, 204, 205, 207,  208,
                         209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 301, 302, 303, 304, 305,  306,
                         307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 57344};
// The tool's nine languages.
const LANGID kLanguages[] = {
    kTraditionalChinese, kGerman, kEnglish, kFrench, kItalian, kJapanese, kKorean, kSimplifiedChinese, kSpanish};

// Every language of the one list, the nine and any added since: each must be
// complete.
using Listed = TravaneToolTest::ListedLanguage;
constexpr const auto& kListed = TravaneToolTest::kListedLanguages;

// A language that the tool has no texts in.
constexpr LANGID kFinnish = 1035;
// Two tests below use Finnish as the language without texts. Were it added to the list, they would
// no longer test the fall-back, so the build stops here instead. Calling std::none_of at compile
// time needs C++20.
static_assert(std::none_of(std::begin(kListed), std::end(kListed), [](const Listed& l) { return l.id == kFinnish; }),
              "Finnish is a language of the tool now: take another language that it lacks here");

TEST(StringTable, TheNineLanguagesAreListed)
{
    // Checked one way only: each of the nine must be in the list, but the list may hold more.
    for (LANGID language : kLanguages)
        EXPECT_TRUE(std::any_of(std::begin(kListed), std::end(kListed), [&](const Listed& l) {
            return l.id == language;
        })) << language;
}

TEST(StringTable, EnglishTexts)
{
    // Written out in full apart from the table, so a changed English text has to be changed here
    // as well. The specifiers stand unfilled: LoadToolString returns the raw text, and
    // FormatToolString fills it.
    const struct {
        unsigned id;
        const char* text;
    } english[] = {
        {101, "quillon.exe"},
        {102, "Meridan Player"},
        {103, "Meridan Player Playlist File"},
        {104, "Meridan Player All Tracks"},
        {105, "Select a folder"},
        {106, "Make &New Folder"},
        {107, "New Folder"},
        {108, "Reading…"},
        {109, "The new folder will be made once this folder has been read."},
        {110, "Checking…"},
        {201, "The Meridan Player Playlist Export Tool is already running."},
        {202, "Cannot start %s because it is already being used by another user."},
        {204,
         "Cannot start this program because Meridan Player is not installed or a newer version of Meridan "
         "Player is needed.\nPlease update to Meridan Player Ver. 1.0.04 or later."},
        {205,
         "To use this program, you must log on using an account that has Administrator\nor Power User "
         "privileges."},
        {207,
         "Your computer does not need to run Meridan Player Playlist Export Tool.\n\nThe program will now "
         "quit."},
        {208,
         "Meridan Player is already running.\nQuit Meridan Player before starting Meridan Player Playlist "
         "Export Tool."},
        {209,
         "Cannot start Melodeck because Melodeck is not installed or a newer version of Melodeck is "
         "needed.\nPlease upgrade to Melodeck LX (Melodeck Ver. 4.0) or later."},
        {210, "Cannot access the selected \"Save in\" folder.\n\n%s"},
        {211, "Cannot start %s because its lock, the local socket %s (see \"ss -xlp\"), cannot be created.\n\n%s"},
        {212,
         "The name of the \"Save in\" folder cannot be typed: it holds characters that cannot be shown.\nChoose the "
         "folder with Browse.\n\n%s"},
        {213, "Cannot access the selected \"Save in\" folder.\n\n%s\n\n%s"},
        {214,
         "The path of this folder is too long: a folder path may have at most %s characters.\nChoose a folder with a "
         "shorter path."},
        {215, "This folder already holds a file or folder of that name. Type another name."},
        {216, "A folder's name cannot contain \"/\". Type another name."},
        {217, "You may not make folders in this folder. Choose another folder."},
        {218, "A folder's name cannot contain control characters, such as a line break or a tab. Type another name."},
        {301, "The playlist files were successfully created."},
        {302, "Creation of the playlist files failed.\n\nerror code (0x%08X)"},
        {303, "Would you like to stop the process and quit the Playlist Export Tool?"},
        {304, "Did you register the playlist files with Melodeck?"},
        {305,
         "No tracks are registered with Meridan Player.\nYou do not need to run Meridan Player Playlist "
         "Export Tool.\n\nThe program will now quit."},
        {306, "The specified folder does not exist. Would you like to create it?"},
        {307, "The export cannot be stopped: the file %s cannot be created in the folder\n%s\n\n%s"},
        {308, "The export cannot begin: the file %s in the folder\n%s\ncannot be removed.\n\n%s"},
        {309,
         "The export cannot begin: the file %s in the folder\n%s\nbelongs to another user (%s). Only files of your own "
         "are removed."},
        {310, "The export was stopped by the file %s in the folder\n%s\nwhich this program did not create."},
        {311, "The export cannot begin: another user could replace or change\n%s\n\n%s"},
        {312, "It belongs to another user (%s). What the export runs must belong to you or to root."},
        {313, "Users other than its owner may write to it."},
        {314,
         "Other users may write to this folder, and it has no sticky bit to keep them from renaming or removing what "
         "it holds."},
        {315, "The export cannot begin: cannot examine\n%s\n\n%s"},
        {316, "The file belongs to %s."},
        {317, "The file is no longer there."},
        {318, "The export cannot begin: cannot use\n%s\n\n%s"},
        {319,
         "The playlist files cannot be saved in the selected \"Save in\" folder\n%s\n\n%s belongs to another user "
         "(%s), "
         "who could move the folder that the export writes to and put another in its place. Choose a folder that "
         "belongs to you or to root."},
        {320,
         "The export cannot begin: its progress window is made in the folder\n%s\nwhich belongs to another user (%s), "
         "who could take the window's place. Only a folder of your own may hold it."},
        {57344, "Meridan Player Playlist Export Tool"},
    };
    for (const auto& e : english) EXPECT_STREQ(LoadToolString(e.id, kEnglish), e.text) << e.id;
}

// Returns the printf-style specifiers of text in the order they appear: "error code (0x%08X)"
// gives {"%08X"}. Order is kept because the arguments are handed over by position.
std::vector<std::string> Specifiers(const char* text)
{
    // The last class holds % too, so "%%" is found as one specifier. A space counts as a flag, so
    // a bare percent sign before a word is picked up as well: "100% of" gives "% o".
    static const std::regex specifier("%[-+ #0-9.]*[a-zA-Z%]");
    std::vector<std::string> found;
    // The iterator walks over s itself, so s must be a named string that lives as long as the
    // loop.
    std::string s(text);
    for (std::sregex_iterator i(s.begin(), s.end(), specifier), end; i != end; ++i) found.push_back(i->str());
    return found;
}

TEST(StringTable, EveryLanguageHasEveryTextWithEnglishsSpecifiers)
{
    for (const Listed& listed : kListed)
        for (unsigned id : kIds) {
            const LANGID language = listed.id;
            // FindToolString returns null for a text that is lacking. LoadToolString would fall
            // back to English and hide the gap.
            const char* text = FindToolString(id, language);
            // Null would crash the checks that follow, hence the ASSERT.
            ASSERT_NE(text, nullptr) << "language " << language << ", id " << id;
            EXPECT_GT(std::strlen(text), 0u);
            // The lists are compared in order, so a translation has to arrange its sentence for
            // the arguments as English has them. A lost or extra %s would drop an argument or be
            // left unfilled.
            EXPECT_EQ(Specifiers(text), Specifiers(FindToolString(id, kEnglish)))
                << "language " << language << ", id " << id;
        }
}

// Every text is in its language, as a judge of the test's own tells it; the
// names are the same in every language.
TEST(StringTable, EveryTextIsInItsLanguage)
{
    const unsigned names[] = {101, 102, 57344};
    for (const Listed& listed : kListed)
        for (unsigned id : kIds) {
            if (std::find(std::begin(names), std::end(names), id) != std::end(names)) continue;
            // WhyNotIn gives the reason against the text, so an empty string is a pass; a failure
            // then prints that reason next to the text.
            EXPECT_EQ(TravaneToolTest::WhyNotIn(listed.id, FindToolString(id, listed.id)), "")
                << listed.name << ", id " << id << ": " << FindToolString(id, listed.id);
        }
}

TEST(StringTable, NamesThatTravelStayUsable)
{
    for (const Listed& listed : kListed) {
        const LANGID language = listed.id;
        EXPECT_STREQ(FindToolString(101, language), "quillon.exe");
        EXPECT_STREQ(FindToolString(102, language), "Meridan Player");
        // The export folder's name is one path component.
        EXPECT_EQ(std::strchr(FindToolString(103, language), '/'), nullptr) << language;
    }
    // In Spanish, the folder's name and the title of all tracks leave out the player's name, which
    // the English ones begin with.
    EXPECT_EQ(std::string(FindToolString(103, kSpanish)).find("Meridan"), std::string::npos);
    EXPECT_EQ(std::string(FindToolString(104, kSpanish)).find("Meridan"), std::string::npos);
}

TEST(StringTable, LanguageIsChosenFromTheThreadsWithEnglishAsFallBack)
{
    // A LANGID holds the language in its low ten bits and the region above them: 3079 is 0x0C07,
    // and 0x07 is German as in kGerman. For Chinese the language is not enough, since 3076
    // (0x0C04) and 4100 (0x1004) share 0x04; there the region decides between the two scripts.
    const struct {
        LANGID thread;
        LANGID chosen;
    } cases[] = {
        {kJapanese, kJapanese},
        {kGerman, kGerman},
        {3079, kGerman},              // German (Austria)
        {2058, kSpanish},             // Spanish (Mexico)
        {3076, kTraditionalChinese},  // Chinese (Hong Kong): traditional
        {4100, kSimplifiedChinese},   // Chinese (Singapore): simplified
        {2057, kEnglish},             // English (United Kingdom)
        {kFinnish, kEnglish},         // not in the table
        {0, kEnglish},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolStringLanguage(c.thread), c.chosen) << c.thread;
    EXPECT_STREQ(LoadToolString(201, kFinnish), "The Meridan Player Playlist Export Tool is already running.");
    EXPECT_STREQ(LoadToolString(202, kJapanese), "%s は他のユーザーが使用中のため起動できません。");
    // An unknown id gives an empty string, not null, so the result can be used as text directly;
    // FindToolString is the one that tells a missing text by null.
    EXPECT_STREQ(LoadToolString(9999, kJapanese), "");
    EXPECT_EQ(FindToolString(101, kFinnish), nullptr);
}

// The texts built in code take their arguments as they stand, in order: a "%"
// in a folder or a reason is not read as a specifier.
TEST(StringTable, FormattedTextsTakeTheirArgumentsAsTheyStand)
{
    // Were the inserted text scanned again, the %s inside the folder would take "Permission
    // denied", and the text's last %s would be left without an argument.
    EXPECT_EQ(FormatToolString(307, kJapanese, {"trv8.lck", "/opt/100%s tool", "Permission denied"}),
              "エクスポートを中止できません。ファイル trv8.lck を次のフォルダに作成できません。\n"
              "/opt/100%s tool\n\nPermission denied");
    EXPECT_EQ(FormatToolString(211, kGerman, {"T", "L", "R"}),
              "T kann nicht gestartet werden, da seine Sperre, der lokale Socket L (siehe \"ss -xlp\"), nicht erstellt "
              "werden kann.\n\nR");
    // With too few arguments the remaining specifier stays in the text as it is; an unknown id
    // gives an empty text whatever the arguments.
    EXPECT_EQ(FormatToolString(210, kEnglish, {}), "Cannot access the selected \"Save in\" folder.\n\n%s");
    EXPECT_EQ(FormatToolString(9999, kEnglish, {"x"}), "");
}

// The dialogs' English texts; "&" marks a mnemonic. The check box's letter is
// not the C of GTK's Cancel, which shares the page with it.
TEST(DialogTexts, EnglishTexts)
{
    // Keyed by dialog and control together, as control numbers repeat: 1013 is the step heading of
    // three pages, and 1001 is the check box on 129 but Open Folder on 130.
    const struct {
        int dialog, control;
        const char* text;
    } english[] = {
        {9, kDialogCaption, "Creating Playlist Files"},
        {9, -1, "Creating playlist files..."},
        {9, 1, "&Stop"},
        {129, 1015, "To transfer tracks from Meridan Player to Melodeck, create playlist files of the tracks."},
        {129, 1013, "Step 1. Create playlist files."},
        {129, 1001, "Create playlist files\nfor c&ompilation album"},
        {129, 1016, "&Save in:"},
        {129, 1008, "B&rowse..."},
        {130, 1013, "Step 2. Register the playlist files with Melodeck."},
        {130, 1001, "Open Fold&er"},
        {130, 1003, "&Start Melodeck"},
        {130,
         1015,
         "Start Melodeck and display My Library.\nDrag the created playlist files to My Library to register the "
         "tracks with Melodeck."},
        {131, 1013, "Step 3. Confirm that the playlists and albums were successfully transferred to Melodeck."},
        {131, 1015, "Confirm that the albums and playlists were successfully registered with Melodeck:"},
        {131,
         1016,
         "Set the display mode to [Album/Playlist] or [Playlists], sort by [Date Imported], and then check that "
         "the imported albums and playlists appear at the top of the list."},
    };
    // The sizes are added up over all four dialogs, so a control that is added to one fails here
    // until the list above has it: now 3 + 5 + 4 + 3, 15 in all.
    std::size_t count = 0;
    for (int dialog : {9, 129, 130, 131}) count += DialogTextControls(dialog).size();
    EXPECT_EQ(count, std::size(english));
    for (const auto& e : english) EXPECT_STREQ(LoadDialogText(e.dialog, e.control, kEnglish), e.text) << e.control;
    // Another language's text, and English for a language the table lacks.
    EXPECT_STREQ(LoadDialogText(129, 1016, kJapanese), "保存先(&S):");
    // 3079 is the Austrian German of the language test above, so regional languages are mapped for
    // dialogs too, not just for strings.
    EXPECT_STREQ(LoadDialogText(129, 1016, 3079), "&Speichern in:");
    EXPECT_STREQ(LoadDialogText(129, 1016, kFinnish), "&Save in:");
    EXPECT_STREQ(LoadDialogText(129, 9999, kEnglish), "");
}

TEST(DialogTexts, EveryLanguageTranslatesEveryText)
{
    for (const Listed& listed : kListed) {
        const LANGID language = listed.id;
        for (int dialog : {9, 129, 130, 131})
            for (int control : DialogTextControls(dialog)) {
                // As with the strings, the Find function is used because the Load one would return
                // English for a missing text.
                const char* text = FindDialogText(dialog, control, language);
                ASSERT_NE(text, nullptr) << "language " << language << ", dialog " << dialog << ", " << control;
                // In the language, as a judge of the test's own tells it.
                EXPECT_EQ(TravaneToolTest::WhyNotIn(language, text), "")
                    << listed.name << ", dialog " << dialog << ", " << control << ": " << text;
                // English would be compared with itself below and fail EXPECT_STRNE, so it leaves
                // here.
                if (language == kEnglish) continue;
                EXPECT_GT(std::strlen(text), 0u);
                // A text equal to the English one counts as left untranslated, so no dialog text
                // may happen to be the same in both.
                EXPECT_STRNE(text, FindDialogText(dialog, control, kEnglish))
                    << "language " << language << ", dialog " << dialog << ", " << control;
                // Marked in the same controls as English.
                EXPECT_EQ(MnemonicOf(text).empty(), MnemonicOf(FindDialogText(dialog, control, kEnglish)).empty())
                    << "language " << language << ", dialog " << dialog << ", " << control;
            }
    }
}

// Each control that takes input has its own letter on its page (the field's
// is its label's, 1016); those of the wizard's buttons are GTK's and are
// checked with them on the display.
TEST(DialogTexts, EveryInputOfAPageHasALetterOfItsOwn)
{
    const struct {
        int dialog;
        std::vector<int> controls;
    } pages[] = {{129, {1001, 1016, 1008}}, {130, {1001, 1003}}};
    for (const Listed& listed : kListed)
        for (const auto& page : pages) {
            const LANGID language = listed.id;
            // Begun anew for each page and language, since letters only clash within one page.
            std::vector<std::string> letters;
            for (int control : page.controls) {
                // MnemonicOf returns the letter in upper case, so "&s" and "&S" count as the same
                // key.
                std::string letter = MnemonicOf(FindDialogText(page.dialog, control, language));
                EXPECT_FALSE(letter.empty()) << "language " << language << ", control " << control;
                EXPECT_EQ(std::count(letters.begin(), letters.end(), letter), 0)
                    << "language " << language << ", dialog " << page.dialog << ": " << letter << " twice";
                letters.push_back(letter);
            }
        }
}

TEST(DialogTexts, MnemonicsInGtksNotation)
{
    // MnemonicLabel reads from left to right: "&&" becomes a plain "&", "&" before a letter
    // becomes "_", and an underscore of the text is doubled so that GTK does not take it for a
    // mark. "&&&a" is thus "&&" then "&a", giving "&_a". A lone "&" at the end marks nothing and
    // is dropped.
    const struct {
        const char* text;
        const char* label;
        const char* letter;
    } cases[] = {
        {"B&rowse...", "B_rowse...", "R"},
        {"Save && Quit", "Save & Quit", ""},
        {"snake_case &x", "snake__case _x", "X"},
        {"保存先(&S):", "保存先(_S):", "S"},
        {"&&&a", "&_a", "A"},
        {"end&", "end", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MnemonicLabel(c.text), c.label) << c.text;
        EXPECT_EQ(MnemonicOf(c.text), c.letter) << c.text;
    }
}

// A label whose letter is taken gets its first free one, or none.
TEST(DialogTexts, ALabelsLetterMovesOffOneThatIsTaken)
{
    // The rows share this list and must stay in order, since LabelWithFreeMnemonic adds each
    // letter it gives out. T goes to the first row, so the second moves on to E.
    std::vector<std::string> taken{"O", "S"};
    const struct {
        const char* label;
        const char* free;
    } cases[] = {
        {"A_trás", "A_trás"},        // T is free: it stays, and is taken
        {"_Terminar", "T_erminar"},  // T is taken now, E is the first free
        {"_Sos", "Sos"},             // S and O taken: no letter left
        {"_s__x", "s___x"},          // an underscore of the text stays one
        {"No mark", "No mark"},
        {"完了(_F)", "完了(_F)"},
        {"取消(_O)", "取消(O)"},
    };
    // For "_s__x", S is taken, the doubled underscore is passed over as text, and X is free,
    // giving "s", "__" and "_x" in a row.
    for (const auto& c : cases) EXPECT_EQ(LabelWithFreeMnemonic(c.label, taken), c.free) << c.label;
    // Only letters given out were added, in row order: T, E, X, F. "_Sos", "No mark" and "取消(_O)"
    // added none: the first had no free letter, the second had no mark, and the characters 取消 were
    // not used as letters.
    EXPECT_EQ(taken, (std::vector<std::string>{"O", "S", "T", "E", "X", "F"}));
}

}  // namespace
