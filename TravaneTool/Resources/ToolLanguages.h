// The nine languages of the tool's texts, listed once: the string table, the
// dialog texts and the GTK desktop's translations each expand the list.
//     X(Name, identifier, name for gettext)
// Name gives the identifier's constant, k<Name> (StringTable.h), and each
// table's array of texts, k<Name>Texts; the identifier is the
// language's LANGID; English comes first and is what every table falls back on.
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
