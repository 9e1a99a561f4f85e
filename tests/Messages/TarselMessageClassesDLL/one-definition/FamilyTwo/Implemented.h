// A header function that the source that defines FIXTURE_IMPLEMENTS (empty)
// compiles as the one definition, a strong symbol, and every other source
// inline: the linker keeps the strong copy for every caller, whatever body
// the other sources' FIXTURE_SIDE gave theirs.
#pragma once

#ifndef FIXTURE_IMPLEMENTS
#define FIXTURE_IMPLEMENTS inline
#endif

// clang-error@+4 {{`Implemented(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+3 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the token `2` at FamilyTwo/Implemented.h:15, where the first has the token `1` at FamilyTwo/Implemented.h:15}}
// debug-error@+2 {{`Implemented(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other code or data: the linker keeps one definition for all}}
// debug-note@+1 {{with other code or data (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the instruction `48 83 ec 10`, where the first has the instruction `48 89 7d f8`}}
FIXTURE_IMPLEMENTS long Implemented(long v) { return v * FIXTURE_SIDE; }

// A constructor whose body a macro of each source sets: its symbols for a
// complete object and for a base are one function, and one clash to name.
// clang-error@+2 {{type `FixtureBuilt` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the token `2` at FamilyTwo/Implemented.h:26, where the first has the token `1` at FamilyTwo/Implemented.h:26}}
struct FixtureBuilt {
    // clang-error@+4 {{`FixtureBuilt::FixtureBuilt()` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
    // clang-note@+3 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the token `2` at FamilyTwo/Implemented.h:26, where the first has the token `1` at FamilyTwo/Implemented.h:26}}
    // debug-error@+2 {{`FixtureBuilt::FixtureBuilt()` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other code or data: the linker keeps one definition for all}}
    // debug-note@+1 {{with other code or data (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the instruction `48 c7 00 06 00 00 00`, where the first has the instruction `48 c7 00 03 00 00 00`}}
    FixtureBuilt() : side(FIXTURE_SIDE * 3) {}
    long side;
};

// A function whose copies differ at a line below the one that defines it:
// the note names that line.
// clang-error@+4 {{`ImplementedBelow(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+3 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the token `2` at FamilyTwo/Implemented.h:39, where the first has the token `1` at FamilyTwo/Implemented.h:39}}
// debug-error@+2 {{`ImplementedBelow(long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other code or data: the linker keeps one definition for all}}
// debug-note@+1 {{with other code or data (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the instruction `48 6b c0 04` at FamilyTwo/Implemented.h:31, where the first has the instruction `48 6b c0 03` at FamilyTwo/Implemented.h:31}}
inline long ImplementedBelow(long v)
{
    const long w = v + 1;
    return w * (FIXTURE_SIDE + 2);
}
