// A header function that the source that defines FIXTURE_IMPLEMENTS (empty)
// compiles as the one definition, a strong symbol, and every other source
// inline: the linker keeps the strong copy for every caller, whatever body
// the other sources' FIXTURE_SIDE gave theirs.
#pragma once

#ifndef FIXTURE_IMPLEMENTS
#define FIXTURE_IMPLEMENTS inline
#endif

// clang-error@+2 {{`Implemented(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Implemented.h:13 expands to other tokens: the token `2`, where the first has the token `1`}}
FIXTURE_IMPLEMENTS long Implemented(long v) { return v * FIXTURE_SIDE; }

// A constructor whose body a macro of each source sets: its symbols for a
// complete object and for a base are one function, and one clash to name.
// clang-error@+2 {{type `FixtureBuilt` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Implemented.h:22 expands to other tokens: the token `2`, where the first has the token `1`}}
struct FixtureBuilt {
    // clang-error@+2 {{`FixtureBuilt::FixtureBuilt()` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
    // clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Implemented.h:22 expands to other tokens: the token `2`, where the first has the token `1`}}
    FixtureBuilt() : side(FIXTURE_SIDE * 3) {}
    long side;
};

// A function whose copies differ at a line below the one that defines it:
// the note names that line.
// clang-error@+2 {{`ImplementedBelow(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Implemented.h:33 expands to other tokens: the token `2`, where the first has the token `1`}}
inline long ImplementedBelow(long v)
{
    const long w = v + 1;
    return w * (FIXTURE_SIDE + 2);
}
