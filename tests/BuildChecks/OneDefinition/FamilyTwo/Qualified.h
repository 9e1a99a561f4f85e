// Variables whose qualifiers and alignment a macro of the including source
// sets, over the same bytes.
#pragma once

// Writable in one source and read-only in the other: the linker keeps the
// read-only copy, and the other source's write to it ends the program.
// clang-error@+2 {{`gCount` is defined here (included by FamilyOne/TarselMessageFixtureQualified.cpp) and with another type: the linker keeps one definition for all}}
// clang-note@+1 {{with another type (included by FamilyTwo/TarselMessageFixtureQualifiedUse.cpp): `const int` here, `int` there}}
FIXTURE_CONST inline int gCount = 5;

// Aligned otherwise in each source: one trusts an alignment that the copy
// kept may lack.
// clang-error@+2 {{`gBuffer` is defined here (included by FamilyOne/TarselMessageFixtureQualified.cpp) and with another alignment: the linker keeps one definition for all}}
// clang-note@+1 {{with another alignment (included by FamilyTwo/TarselMessageFixtureQualifiedUse.cpp): aligned to 16 here, to 64 there}}
alignas(FIXTURE_ALIGN) inline char gBuffer[16];
