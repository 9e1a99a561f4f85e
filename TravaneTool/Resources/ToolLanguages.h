// The nine languages of the tool's texts, listed once: the string table, the
// dialog texts and the GTK desktop's translations each expand the list.
//     X(Name, identifier, locale)
// Name gives the identifier's constant, k<Name> (StringTable.h), and each
// table's array of texts, k<Name>Texts; the identifier is the
// language's LANGID; the locale is one that chooses the language (the build
// checks that Platform/Locale gives it the identifier), and the name by which
// gettext knows it. English comes first and is what every table falls back on.
// The tests that walk the dialogs in each language want a row of their own
// (tests/TravaneTool/GtkLanguageTest.cpp); the build says so too.
#pragma once

// clang-format off
#define PLEXT_TOOL_LANGUAGES(X)            \
    X(English, 1033, "en_US")              \
    X(TraditionalChinese, 1028, "zh_TW")   \
    X(German, 1031, "de_DE")               \
    X(French, 1036, "fr_FR")               \
    X(Italian, 1040, "it_IT")              \
    X(Japanese, 1041, "ja_JP")             \
    X(Korean, 1042, "ko_KR")               \
    X(SimplifiedChinese, 2052, "zh_CN")    \
    X(Spanish, 3082, "es_ES")
// clang-format on
