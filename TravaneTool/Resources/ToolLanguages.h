// The nine languages of the tool's texts, listed once: the string table, the
// dialog texts and the GTK desktop's translations each expand the list.
//     X(Name, identifier, locale)
// Name gives the identifier's constant, k<Name> (StringTable.h), and each
// table's array of texts, k<Name>Texts; the identifier is the language's
// LANGID, in hex as Platform/Locale/LocaleLanguages.h writes it (a row of it
// can be copied here); the locale, language_TERRITORY[@modifier], is one that
// chooses the language (the build checks that Platform/Locale gives it the
// identifier), and the name by which gettext knows it. English comes first
// and is what every table falls back on. The tests take each entry from this
// list as the compiler reads it; those that walk the dialogs or check what
// plext shows in each language want rows of their own
// (tests/TravaneTool/GtkLanguageTest.cpp, PlextLanguageTest.cpp), and the
// build says so.
#pragma once

// clang-format off
#define PLEXT_TOOL_LANGUAGES(X)              \
    X(English, 0x0409, "en_US")              \
    X(TraditionalChinese, 0x0404, "zh_TW")   \
    X(German, 0x0407, "de_DE")               \
    X(French, 0x040C, "fr_FR")               \
    X(Italian, 0x0410, "it_IT")              \
    X(Japanese, 0x0411, "ja_JP")             \
    X(Korean, 0x0412, "ko_KR")               \
    X(SimplifiedChinese, 0x0804, "zh_CN")    \
    X(Spanish, 0x0C0A, "es_ES")
// clang-format on
