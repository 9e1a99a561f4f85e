// The test's own judge of a text's language, on sentences and labels written
// here: it tells each of the tool's languages from the others where a text
// holds the evidence, and passes a short one in any language of its script.
#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "LanguageOfText.h"

using namespace TravaneTool;
using namespace TravaneToolTest;

namespace {

const std::vector<LANGID> kLatinScript = {kEnglish, kGerman, kFrench, kItalian, kSpanish};

// Each text with the languages whose tables may hold it. Each is tried in
// every language's table: the French sentence in the Italian one, the Spanish
// in the German, the English in every other, the traditional Chinese in the
// simplified.
const struct {
    const char* text;
    std::vector<LANGID> languages;
} kCases[] = {
    {"The folder could not be opened. Choose another folder and try again.", {kEnglish}},
    {"Der Ordner konnte nicht geöffnet werden. Wählen Sie einen anderen Ordner und versuchen Sie es erneut.",
     {kGerman}},
    {"Le dossier n'a pas pu être ouvert. Choisissez un autre dossier et réessayez.", {kFrench}},
    {"Impossibile aprire la cartella. Scegliere un'altra cartella e riprovare.", {kItalian}},
    {"No se pudo abrir la carpeta. Elija otra carpeta y vuelva a intentarlo.", {kSpanish}},
    {"フォルダを開けませんでした。別のフォルダを選んでもう一度お試しください。", {kJapanese}},
    {"폴더를 열 수 없습니다. 다른 폴더를 선택한 후 다시 시도하십시오.", {kKorean}},
    {"无法打开文件夹。请选择其他文件夹后再试一次。", {kSimplifiedChinese}},
    {"無法開啟資料夾。請選擇其他資料夾後再試一次。", {kTraditionalChinese}},
    // Sentences of a few words.
    {"Wait until the export has finished.", {kEnglish}},
    {"Warten Sie, bis der Export beendet ist.", {kGerman}},
    {"Attendez que l'exportation soit terminée.", {kFrench}},
    {"Attendere il termine dell'esportazione.", {kItalian}},
    {"Espere a que termine la exportación.", {kSpanish}},
    // A button's word and a name tell no language: any of their script.
    {"Sfoglia...", kLatinScript},
    {"&Stop", kLatinScript},
    {"Meridan Player", kLatinScript},
    {"停止", {kTraditionalChinese, kJapanese, kSimplifiedChinese}},
    {"開啟", {kTraditionalChinese, kJapanese}},
    {"启动", {kJapanese, kSimplifiedChinese}},
    // A sentence of names tells none; the two forms of Chinese mixed are
    // neither; letters of another script, or bytes that are not UTF-8.
    {"Meridan Player Playlist Export Tool Melodeck Quillon", {}},
    {"请选择其他資料夾後再試一次。", {}},
    {"Выберите папку", {}},
    {"Dossier \xE9tat", {}},
};

TEST(LanguageOfText, TellsTheToolsLanguagesApart)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        for (const ListedLanguage& l : kListedLanguages) {
            const std::string why = WhyNotIn(l.id, c.text);
            const bool mayHold = std::find(c.languages.begin(), c.languages.end(), l.id) != c.languages.end();
            EXPECT_EQ(why.empty(), mayHold) << l.name << ": " << why;
        }
    }
}

// Every language of the tool's list has evidence here; and the Chinese
// characters stand in pairs, as one out of step would swap the two forms of
// every pair after it.
TEST(LanguageOfText, KnowsEveryLanguageOfTheTool)
{
    for (const ListedLanguage& l : kListedLanguages) EXPECT_EQ(WhyNotIn(l.id, ""), "") << l.name;
    const std::u32string_view pairs = LanguageOfTextDetail::kSimplifiedAndTraditional;
    for (std::size_t at = 0; at < pairs.size(); ++at) EXPECT_EQ(pairs[at] == U' ', at % 3 == 2) << at;
}

}  // namespace
