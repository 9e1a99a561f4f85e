// Definitions whose copies differ in a literal, which a macro of the
// including source picks at one place, beside spellings of one meaning.
#pragma once

#ifdef FIXTURE_SWAPPED
#define SPELT_COUNT unsigned
#define SPELT_STEP 1
#else
#define SPELT_COUNT unsigned int
#define SPELT_STEP 2
#endif

// A lambda's body, which clang's own hash of the function passes over.
// clang-error@+2 {{`SpeltLambda(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the macro `SPELT_STEP` at FamilyOne/Spelt.h:18 expands to other tokens: the token `2`, where the first has the token `1`}}
inline long SpeltLambda(long v)
{
    return [](long x) { return x + SPELT_STEP; }(v);
}

// A type spelt otherwise before the literal: the note names the literal.
// clang-error@+2 {{`SpeltBefore(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the macro `SPELT_STEP` at FamilyOne/Spelt.h:26 expands to other tokens: the token `2`, where the first has the token `1`}}
inline long SpeltBefore(long v)
{
    const SPELT_COUNT step = SPELT_STEP;
    return v + step;
}

// A constructor's initialiser, which clang's own hash of a class and of its
// constructor passes over.
// clang-error@+2 {{type `SpeltCounter` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the macro `SPELT_STEP` at FamilyOne/Spelt.h:38 expands to other tokens: the token `2`, where the first has the token `1`}}
struct SpeltCounter {
    long count;
    // clang-error@+2 {{`SpeltCounter::SpeltCounter()` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
    // clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the macro `SPELT_STEP` at FamilyOne/Spelt.h:38 expands to other tokens: the token `2`, where the first has the token `1`}}
    SpeltCounter() : count(SPELT_STEP) {}
};
