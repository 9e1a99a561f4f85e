// plext started as a user of each of the tool's languages starts it: LANG
// names the language's locale, which is installed (under LOCPATH, by the
// ToolLocales fixture) as on the user's machine. Its first message box, that
// the tool is switched off here, is in the language. A locale that cannot be
// loaded fails the test: it would show nothing of what a user sees.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ListedLanguages.h"
#include "Locale.h"
#include "TestSupport.h"

using namespace TestSupport;
using namespace TravaneToolTest;
using namespace TravaneTool;

namespace {

// Message 207, the tool switched off, in each of the tool's languages.
struct NotNeeded {
    TravaneTool::LANGID id;
    const char* text;
};
constexpr NotNeeded kNotNeeded[] = {
    {kEnglish, "Your computer does not need to run Meridan Player Playlist Export Tool.\n\nThe program will now quit."},
    {kTraditionalChinese, "您的電腦不需要執行 Meridan Player Playlist Export Tool。\n\n程式即將結束。"},
    {kGerman,
     "Ihr Computer muss Meridan Player Playlist Export Tool nicht ausführen.\n\nDas Programm wird jetzt beendet."},
    {kFrench,
     "Votre ordinateur n'a pas besoin d'exécuter Meridan Player Playlist Export Tool.\n\nLe programme va maintenant se "
     "fermer."},
    {kItalian,
     "Non è necessario eseguire Meridan Player Playlist Export Tool su questo computer.\n\nIl programma verrà chiuso."},
    {kJapanese,
     "このコンピュータでは Meridan Player Playlist Export Tool "
     "を実行する必要はありません。\n\nプログラムを終了します。"},
    {kKorean,
     "이 컴퓨터에서는 Meridan Player Playlist Export Tool을 실행할 필요가 없습니다.\n\n프로그램을 종료합니다."},
    {kSimplifiedChinese, "您的计算机不需要运行 Meridan Player Playlist Export Tool。\n\n程序现在将退出。"},
    {kSpanish, "Su equipo no necesita ejecutar Meridan Player Playlist Export Tool.\n\nEl programa se cerrará ahora."},
};
static_assert(std::all_of(std::begin(kListedLanguages), std::end(kListedLanguages),
                          [](const ListedLanguage& l) {
                              return std::any_of(std::begin(kNotNeeded), std::end(kNotNeeded), [&](const NotNeeded& n) {
                                  return n.id == l.id;
                              });
                          }),
              "a language of the tool has no row in kNotNeeded: add message 207 in it");

const char* NotNeededIn(TravaneTool::LANGID language)
{
    for (const NotNeeded& n : kNotNeeded)
        if (n.id == language) return n.text;
    return nullptr;
}

// Runs plext (the tour, which prints a start-up message box's text and answers
// it) with the user's environment for locale, the tool switched off in the
// registry under root; what it wrote to stderr.
std::string RunPlextAs(const std::string& locale, const std::string& root)
{
    const std::string log = root + "/plext.txt";
    const std::string scope = "plext-languages-" + std::to_string(getpid());
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(log.c_str(), "w", stderr)) _exit(126);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        setenv("LANG", locale.c_str(), 1);
        setenv("PLEXT_REGISTRY_ROOT", root.c_str(), 1);
        setenv("PLEXT_MUTEX_SCOPE", scope.c_str(), 1);
        execl(PLEXT_TOUR, PLEXT_TOUR, root.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The tour answers the box at once, and gives up by itself on what never comes.
    waitpid(pid, nullptr, 0);
    return ReadFile(log);
}

TEST(PlextLanguages, EveryListedLocaleMakesPlextSpeakItsLanguage)
{
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    setenv("LOCPATH", TOOL_LOCALES, 1);
    for (const ListedLanguage& language : kListedLanguages) {
        const std::string locale = UserLocaleName(language.locale);
        SCOPED_TRACE(locale);
        // Loaded here as plext loads it (setlocale, which unlike newlocale
        // frees what it reads LOCPATH into), then put back.
        const bool installed = std::setlocale(LC_ALL, locale.c_str()) != nullptr;
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(installed) << locale << " is not installed in " TOOL_LOCALES
                               << ": the ToolLocales fixture (make_tool_locales) installs it";

        TempDir dir;
        Seed(dir.Path(),
             Platform::Registry::Hive::CurrentUser,
             "Software\\Calvero Corporation\\Meridan Player\\PLEXT",
             "IsDisable",
             Platform::Registry::REG_DWORD,
             Dword(1));
        const std::string log = RunPlextAs(locale, dir.Path());
        const std::string said = "plext-tour: plext says: ";
        const std::size_t at = log.find(said);
        ASSERT_NE(at, std::string::npos) << log;
        const std::size_t from = at + said.size();
        EXPECT_EQ(log.substr(from, log.find("\nplext-tour: ", from) - from), NotNeededIn(language.id)) << log;
    }
}

// The locale name in LANG has its character set before its modifier, as
// glibc reads it, and the thread's language is the locale's.
TEST(PlextLanguages, UserLocaleNamesHaveTheCharacterSetBeforeTheModifier)
{
    const struct {
        const char* locale;
        const char* user;
        TravaneTool::LANGID language;
    } cases[] = {
        {"de_DE", "de_DE.UTF-8", kGerman},
        {"ca_ES@valencia", "ca_ES.UTF-8@valencia", 2051},
        {"sr_RS@latin", "sr_RS.UTF-8@latin", 9242},
        {"yi", "yi.UTF-8", 1085},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserLocaleName(c.locale), c.user) << c.locale;
        EXPECT_EQ(Platform::Locale::LanguageFromLocaleName(UserLocaleName(c.locale)), c.language) << c.locale;
    }
}

}  // namespace
