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
// clang-error@+2 {{`Unwinds(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with another type: the linker keeps one definition for all}}
// clang-note@+1 {{with another type (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): `long (long) noexcept` here, `long (long)` there}}
inline long Unwinds(long v) FIXTURE_NOEXCEPT { return FixtureThrows(v) + 1; }

// What it catches.
// clang-error@+2 {{`Catches(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_CAUGHT` at FamilyTwo/Unwinds.h:27 expands to other tokens: the token `int`, where the first has the token `long`}}
inline long Catches(long v)
{
    try {
        return FixtureThrows(v);
    } catch (FIXTURE_CAUGHT*) {
        return -1;
    }
}
