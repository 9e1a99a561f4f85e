// Definitions that each source spells its own way, at one place, and that
// mean the same: a macro of the source picks the spelling (HarmlessB.cpp's
// the other one), in a function's body and a lambda's, a class's member
// initialisers, a variable's initialiser and a template.
#pragma once

// clang-format off
#ifdef HARMLESS_SPELT_OTHERWISE
#define SPELT_UNSIGNED unsigned int
#define SPELT_SIXTEEN 16
#define SPELT_CONST_INT int const
#define SPELT_LETTER '\x41'
#define SPELT_AND &&
#define SPELT_ONE 1e0
#define SPELT_TEXT "a" "b"
#else
#define SPELT_UNSIGNED unsigned
#define SPELT_SIXTEEN 0x10
#define SPELT_CONST_INT const int
#define SPELT_LETTER 'A'
#define SPELT_AND and
#define SPELT_ONE 1.0
#define SPELT_TEXT "ab"
#endif
// clang-format on

inline long HarmlessSpelt(long v)
{
    SPELT_CONST_INT sixteen = SPELT_SIXTEEN;
    const char* text = SPELT_TEXT;
    const auto add = [](SPELT_UNSIGNED x) { return x + SPELT_SIXTEEN; };
    return v > 0 SPELT_AND sixteen > 0
               ? add(static_cast<SPELT_UNSIGNED>(v)) + SPELT_LETTER + text[1] + static_cast<long>(SPELT_ONE)
               : 0;
}

struct HarmlessSpeltMembers {
    SPELT_UNSIGNED count = SPELT_SIXTEEN;
    SPELT_CONST_INT limit = SPELT_SIXTEEN;
    char letter = SPELT_LETTER;
    double one = SPELT_ONE;
    bool both = true SPELT_AND false;
    const char* text = SPELT_TEXT;
};

inline const SPELT_UNSIGNED kHarmlessSpelt[] = {
    SPELT_SIXTEEN, SPELT_LETTER, static_cast<SPELT_UNSIGNED>(SPELT_ONE), sizeof(SPELT_TEXT)};

template <class T, SPELT_UNSIGNED N = SPELT_SIXTEEN> T HarmlessSpeltTimes(T v)
{
    SPELT_CONST_INT letter = SPELT_LETTER;
    return v * static_cast<T>(N) + letter + static_cast<T>(SPELT_ONE);
}

inline long HarmlessSpellings(long v)
{
    const HarmlessSpeltMembers members;
    return HarmlessSpelt(v) + members.count + members.letter + static_cast<long>(kHarmlessSpelt[3]) +
           HarmlessSpeltTimes(v);
}
