// Which of the tool's languages a text is written in, told from the text alone
// by the lists below, written by hand: never from the tool's own tables, so
// that a text of another language put in a table is caught whatever the table
// says. A text is taken as the user sees it; a "&" that marks a dialog text's
// letter is passed over.
//
// The scripts tell most languages apart: Korean is written in Hangul, Japanese
// in kana and Han characters (a button's word may be a few Han characters
// alone), Chinese in Han characters, the others in Latin letters. The Latin
// names of products and programs may stand in a text of any language, but a
// text of Korean, Japanese or Chinese with letters has letters of its own
// script. Simplified and traditional Chinese are told apart by characters
// that only one of the two writes (这 and 這); the languages of the Latin
// script by their frequent words and the letters that only one of them writes
// (ß, ñ, ç, ò). A text too short to hold the evidence may be in any language
// of its script; a sentence must tell its language.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "ListedLanguages.h"

namespace TravaneToolTest {
namespace LanguageOfTextDetail {

using TravaneTool::LANGID;

// The Latin-script languages' evidence: their most frequent words and a few
// of a tool's trade (file, folder), between spaces and in lower case ("d'"
// stands for the elided "d'" of "d'accès"), which two of them may share; and
// the letters that only the one writes. A text's words and letters count
// for each language that lists them.
struct LatinLanguage {
    LANGID id;
    std::u32string_view words;
    std::u32string_view letters;
};
inline constexpr LatinLanguage kLatinLanguages[] = {
    {TravaneTool::kEnglish,
     U"the of to and a in is it you that was for on are with as be at by this have from or an not your can will "
     U"cannot would there which their what all were when been has had do does must other than then into only these "
     U"those its please already before after now create open choose select use files folder",
     U""},
    {TravaneTool::kGerman,
     U"der die das und in den von zu mit sich des auf für ist im dem nicht ein eine als auch es an werden aus er hat "
     U"dass sie nach wird bei einer um noch wie einem über einen so zum war haben nur oder aber vor zur bis kann "
     U"können muss müssen sind wurde wurden diese dieser dieses ihre ihr bitte jetzt dann bereits datei dateien ordner "
     U"andere anderen anderer",
     U"äöüß"},
    {TravaneTool::kFrench,
     U"de la le et les des en un du une que est pour qui dans par plus pas au sur ne se ce il sont avec vous votre "
     U"vos ou où à été être peut peuvent doit avez ont cette ces aux d' l' n' qu' s' c' puis déjà veuillez fichier "
     U"fichiers dossier autre autres",
     U"çâêîôûëïœ"},
    {TravaneTool::kItalian,
     U"di e il la che in a per un è del non sono una le i gli da al con si della dei delle nel nella alla questo "
     U"questa anche più già può possono deve essere stato stati stata l' all' dell' nell' un' o ed ciò perché dal "
     U"dalla cartella altro altra altri",
     U"ìò"},
    {TravaneTool::kSpanish,
     U"de la que el en y a los se del las un por con no una su para es al lo como más pero sus le ya o este esta "
     U"está están ser hay también sin sobre desde hasta cuando puede pueden debe desea usted otro otra otros archivo "
     U"archivos carpeta",
     U"ñáíóú¿¡"},
};

// Characters that only simplified Chinese writes, each beside the one that
// traditional Chinese writes for it, which only traditional Chinese writes.
inline constexpr std::u32string_view kSimplifiedAndTraditional =
    U"这這 个個 选選 导導 夹夾 设設 为為 开開 请請 们們 说說 时時 会會 来來 对對 进進 过過 还還 发發 动動 "
    U"书書 长長 门門 问問 间間 东東 点點 从從 样樣 现現 实實 当當 经經 体體 关關 头頭 无無 应應 录錄 载載 "
    U"档檔 单單 创創 传傳 输輸 启啟 显顯 库庫 专專 辑輯 确確 认認 览覽 浏瀏 储儲 将將 类類 顶頂 检檢 处處 "
    U"击擊 键鍵 错錯 误誤 败敗 运運 计計 电電 脑腦 装裝 级級 权權 帐帳 码碼 访訪 锁鎖 参參 阅閱 称稱 择擇 "
    U"径徑 较較 属屬 该該 删刪 仅僅 换換 滞滯 资資 执執 结結 写寫 骤驟";

// A Japanese text without kana has at most this many Han characters (中止).
inline constexpr int kHanWithoutKana = 4;
// A text with this many Latin words, or Chinese characters, is a sentence:
// it must tell its language.
inline constexpr int kSentenceWords = 6;
inline constexpr int kSentenceHan = 8;

enum class Script { kNone, kLatin, kKana, kHan, kHangul, kCjkMark, kOther };

inline Script ScriptOf(char32_t c)
{
    auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (in('a', 'z') || in('A', 'Z') || (in(0xC0, 0x24F) && c != 0xD7 && c != 0xF7)) return Script::kLatin;
    if (in(0x3040, 0x30FF) || in(0x31F0, 0x31FF)) return Script::kKana;
    if (in(0x3400, 0x4DBF) || in(0x4E00, 0x9FFF) || in(0xF900, 0xFAFF) || in(0x20000, 0x3FFFF)) return Script::kHan;
    if (in(0x1100, 0x11FF) || in(0x3130, 0x318F) || in(0xAC00, 0xD7AF)) return Script::kHangul;
    // CJK punctuation and full-width forms (。，「」).
    if (in(0x3000, 0x303F) || in(0xFF00, 0xFFEF)) return Script::kCjkMark;
    // Controls, digits, punctuation and symbols of every script.
    if (c < 0xC0 || in(0x2000, 0x2BFF)) return Script::kNone;
    return Script::kOther;
}

// The text's characters; U+FFFD for a byte that is not UTF-8.
inline std::u32string Decode(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i) {
            const unsigned char next = static_cast<unsigned char>(text[at + i]);
            whole = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        decoded += whole ? c : U'\uFFFD';
        at += whole ? length : 1;
    }
    return decoded;
}

inline char32_t Lower(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == U'Œ') return U'œ';
    return c;
}

inline bool Listed(std::u32string_view words, std::u32string_view word)
{
    for (std::size_t at = 0; at <= words.size();) {
        const std::size_t end = std::min(words.find(U' ', at), words.size());
        if (words.substr(at, end - at) == word) return true;
        at = end + 1;
    }
    return false;
}

// Where c stands in kSimplifiedAndTraditional: 0 for a simplified
// character's place, 1 for a traditional one's, -1 for neither.
inline int ChineseForm(char32_t c)
{
    const std::size_t at = kSimplifiedAndTraditional.find(c);
    return at == std::u32string_view::npos ? -1 : static_cast<int>(at % 3);
}

// What a text shows of its language.
struct Evidence {
    int latin = 0, kana = 0, han = 0, hangul = 0, cjkMarks = 0;
    char32_t other = 0;  // the first character of none of the scripts
    int words = 0;       // Latin words of two letters or more
    int scores[std::size(kLatinLanguages)] = {};
    int simplified = 0, traditional = 0;
};

inline Evidence Examine(std::string_view text)
{
    Evidence e;
    std::u32string word;
    auto endWord = [&] {
        if (word.empty()) return;
        if (word.size() >= 2 && word.back() != U'\'') ++e.words;
        for (std::size_t l = 0; l < std::size(kLatinLanguages); ++l)
            e.scores[l] += Listed(kLatinLanguages[l].words, word);
        word.clear();
    };
    const std::u32string decoded = Decode(text);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const char32_t c = decoded[i];
        if (c == U'&' || (c >= 0x300 && c <= 0x36F)) continue;  // a letter's mark, or an accent on it
        for (std::size_t l = 0; l < std::size(kLatinLanguages); ++l)
            e.scores[l] += kLatinLanguages[l].letters.find(Lower(c)) != std::u32string_view::npos;
        switch (ScriptOf(c)) {
        case Script::kLatin:
            ++e.latin;
            word += Lower(c);
            continue;
        case Script::kKana:
            ++e.kana;
            break;
        case Script::kHan:
            ++e.han;
            e.simplified += ChineseForm(c) == 0;
            e.traditional += ChineseForm(c) == 1;
            break;
        case Script::kHangul:
            ++e.hangul;
            break;
        case Script::kCjkMark:
            ++e.cjkMarks;
            break;
        case Script::kOther:
            if (!e.other) e.other = c;
            break;
        case Script::kNone:
            // An apostrophe between letters ends an elided word ("l'", "d'").
            if ((c == U'\'' || c == U'\u2019') && !word.empty() && i + 1 < decoded.size() &&
                ScriptOf(decoded[i + 1]) == Script::kLatin)
                word += U'\'';
            break;
        }
        endWord();
    }
    endWord();
    return e;
}

inline std::string NameOf(LANGID language)
{
    for (const ListedLanguage& l : kListedLanguages)
        if (l.id == language) return l.name;
    return "language " + std::to_string(language);
}

// The Latin-script language whose evidence the text holds: at least two
// words or letters, more than any other's; 0 for none.
inline LANGID TellLatin(const Evidence& e)
{
    const int* best = std::max_element(std::begin(e.scores), std::end(e.scores));
    for (const int& score : e.scores)
        if (&score != best && score >= *best) return 0;
    return *best >= 2 ? kLatinLanguages[best - e.scores].id : 0;
}

inline std::string Scores(const Evidence& e)
{
    std::string said = " (words and letters:";
    for (std::size_t l = 0; l < std::size(kLatinLanguages); ++l)
        said += " " + NameOf(kLatinLanguages[l].id) + " " + std::to_string(e.scores[l]);
    return said + ")";
}

}  // namespace LanguageOfTextDetail

// Why text is not in language: "" where it is, or where it is too short to
// tell and is written in the language's script.
inline std::string WhyNotIn(TravaneTool::LANGID language, std::string_view text)
{
    using namespace LanguageOfTextDetail;
    using namespace TravaneTool;
    const Evidence e = Examine(text);
    if (e.other) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(e.other));
        return std::string(code) + " is of none of the scripts of the tool's languages";
    }
    const bool latinLanguage =
        std::any_of(std::begin(kLatinLanguages), std::end(kLatinLanguages), [&](auto& l) { return l.id == language; });
    if (latinLanguage) {
        if (e.kana + e.han + e.hangul + e.cjkMarks) return "it holds characters of the CJK scripts";
        const LANGID told = TellLatin(e);
        if (told && told != language) return "it reads as " + NameOf(told) + Scores(e);
        if (!told && e.words >= kSentenceWords)
            return "its " + std::to_string(e.words) + " words do not tell its language" + Scores(e);
        return "";
    }
    if (language == kKorean) {
        if (e.kana || e.han) return "it holds kana or Han characters";
        if (e.latin && !e.hangul) return "none of its letters is Hangul";
        return "";
    }
    if (language == kJapanese) {
        if (e.hangul) return "it holds Hangul";
        if (e.latin && !e.kana && !e.han) return "none of its letters is kana or Han";
        if (!e.kana && e.han > kHanWithoutKana)
            return "it has " + std::to_string(e.han) + " Han characters and no kana: it reads as Chinese";
        return "";
    }
    if (language == kSimplifiedChinese || language == kTraditionalChinese) {
        if (e.hangul || e.kana) return "it holds Hangul or kana";
        if (e.latin && !e.han) return "none of its letters is Han";
        const bool simplified = language == kSimplifiedChinese;
        const int own = simplified ? e.simplified : e.traditional, others = simplified ? e.traditional : e.simplified;
        if (others)
            return "it has " + std::to_string(others) + " characters that only " +
                   NameOf(simplified ? kTraditionalChinese : kSimplifiedChinese) + " writes";
        if (!own && e.han >= kSentenceHan)
            return "its " + std::to_string(e.han) + " Han characters do not tell simplified from traditional";
        return "";
    }
    return "no evidence is known for " + NameOf(language);
}

}  // namespace TravaneToolTest
