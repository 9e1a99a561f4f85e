// Shared definitions whose tokens are the same in every source, while what
// their types are is each source's options': the first source is compiled
// with -funsigned-char, -fshort-wchar, -mlong-double-64, -std=c++17 and
// -fsized-deallocation.
#pragma once

// clang-error@+2 {{`OptionsWidened(char)` is defined here (included by FamilyOne/TarselMessageFixtureOptionsA.cpp) and under options that give its types other meanings: the linker keeps one definition for all}}
// clang-note@+1 {{under other options (included by FamilyTwo/TarselMessageFixtureOptionsB.cpp): `char` unsigned here, signed there}}
inline int OptionsWidened(char c) { return c; }

// clang-error@+2 {{`OptionsWideBytes(const wchar_t *)` is defined here (included by FamilyOne/TarselMessageFixtureOptionsA.cpp) and under options that give its types other meanings: the linker keeps one definition for all}}
// clang-note@+1 {{under other options (included by FamilyTwo/TarselMessageFixtureOptionsB.cpp): `wchar_t` of 2 bytes, unsigned here, of 4 bytes, signed there}}
inline unsigned long OptionsWideBytes(const wchar_t* text)
{
    unsigned long count = 0;
    while (text[count] != 0) {
        ++count;
    }
    return count * sizeof(wchar_t);
}

// clang-error@+2 {{`OptionsHalf(long double)` is defined here (included by FamilyOne/TarselMessageFixtureOptionsA.cpp) and under options that give its types other meanings: the linker keeps one definition for all}}
// clang-note@+1 {{under other options (included by FamilyTwo/TarselMessageFixtureOptionsB.cpp): `long double` of 8 bytes with 53 bits of precision here, of 16 bytes with 64 bits of precision there}}
inline long double OptionsHalf(long double v) { return v / 2; }

// clang-error@+2 {{`OptionsText()` is defined here (included by FamilyOne/TarselMessageFixtureOptionsA.cpp) and under options that give its types other meanings: the linker keeps one definition for all}}
// clang-note@+1 {{under other options (included by FamilyTwo/TarselMessageFixtureOptionsB.cpp): `u8` text of type `char` here, of type `char8_t` there}}
inline const void* OptionsText() { return u8"text"; }

// A `delete` that calls the deallocation function that the options choose:
// with its size in the first source (-fsized-deallocation), without it in
// the other.
struct OptionsBox {
    long value;
};
// clang-error@+2 {{`OptionsFreed(OptionsBox *)` is defined here (included by FamilyOne/TarselMessageFixtureOptionsA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureOptionsB.cpp): `operator delete(void *)`, where the first has `operator delete(void *, unsigned long)`}}
inline void OptionsFreed(OptionsBox* box) { delete box; }

// Harmless: a definition that reads none of those types, and one that reads
// `char` only through a pointer, whose code is the same however it is signed.
inline int OptionsSum(int a, int b) { return a + b; }
inline const char* OptionsName() { return "options"; }
