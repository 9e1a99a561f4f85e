// Functions whose bodies a macro of the including source sets.
#pragma once

// clang-error@+2 {{`ScaledBy(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the macro `FIXTURE_FACTOR` at FamilyTwo/Scaled.h:6 expands to other tokens: the token `5`, where the first has the token `3`}}
inline long ScaledBy(long v) { return v * FIXTURE_FACTOR; }

// The same through a lambda, which is named at its own place: only the
// lambda's code differs.
// clang-error@+2 {{`ScaledByLambda(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the macro `FIXTURE_FACTOR` at FamilyTwo/Scaled.h:14 expands to other tokens: the token `5`, where the first has the token `3`}}
inline long ScaledByLambda(long v)
{
    return [](long x) { return x * FIXTURE_FACTOR; }(v);
}
