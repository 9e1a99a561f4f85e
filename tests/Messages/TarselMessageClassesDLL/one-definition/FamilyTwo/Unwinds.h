// Functions whose code is the same in every source that includes this, and
// what they do when a call in them throws is what a macro of the source
// sets: the copy that the linker keeps decides for every caller.
#pragma once

inline long FixtureThrows(long v)
{
    if (v > 3) {
        throw v;
    }
    return v;
}

// noexcept in one source: there a throw ends the program, where the other
// source's caller catches it.
// clang-error@+4 {{`Unwinds(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with another type: the linker keeps one definition for all}}
// clang-note@+3 {{with another type (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): `long (long) noexcept` here, `long (long)` there}}
// debug-error@+2 {{`Unwinds(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other exception handling: the linker keeps one definition for all}}
// debug-note@+1 {{with other exception handling (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): in its common entry, the bytes `01 7a 52 00 01 78 10 01 1b 0c 07 08 90 01 00 00`, where the first has in its common entry, the bytes `01 7a 50 4c 52 00 01 78 10 07 9b`}}
inline long Unwinds(long v) FIXTURE_NOEXCEPT { return FixtureThrows(v) + 1; }

// What it catches.
// clang-error@+4 {{`Catches(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+3 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the token `int` at FamilyTwo/Unwinds.h:31, where the first has the token `long` at FamilyTwo/Unwinds.h:31}}
// debug-error@+2 {{`Catches(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other exception handling: the linker keeps one definition for all}}
// debug-note@+1 {{with other exception handling (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): in its table of what it catches and cleans up, the bytes `00 00 00 00` referring to a reference to `typeinfo for int*`, where the first has in its table of what it catches and cleans up, the bytes `00 00 00 00` referring to a reference to `typeinfo for long*`}}
inline long Catches(long v)
{
    try {
        return FixtureThrows(v);
    } catch (FIXTURE_CAUGHT*) {
        return -1;
    }
}
