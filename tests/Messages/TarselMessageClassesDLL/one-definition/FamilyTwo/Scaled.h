// Functions whose bodies a macro of the including source sets.
#pragma once

// clang-error@+4 {{`ScaledBy(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+3 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the token `5` at FamilyTwo/Scaled.h:8, where the first has the token `3` at FamilyTwo/Scaled.h:8}}
// debug-error@+2 {{`ScaledBy(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other code or data: the linker keeps one definition for all}}
// debug-note@+1 {{with other code or data (included by FamilyTwo/TarselMessageFixtureC.cpp): the instruction `48 6b c0 05`, where the first has the instruction `48 6b c0 03`}}
inline long ScaledBy(long v) { return v * FIXTURE_FACTOR; }

// The same through a lambda, which is named at its own place: only the
// lambda's code differs.
// clang-error@+2 {{`ScaledByLambda(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureC.cpp): the token `5` at FamilyTwo/Scaled.h:18, where the first has the token `3` at FamilyTwo/Scaled.h:18}}
inline long ScaledByLambda(long v)
{
    // debug-error@+2 {{`ScaledByLambda(long)::{lambda(long)#1}::operator()(long) const` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other code or data: the linker keeps one definition for all}}
    // debug-note@+1 {{with other code or data (included by FamilyTwo/TarselMessageFixtureC.cpp): the instruction `48 6b c0 05`, where the first has the instruction `48 6b c0 03`}}
    return [](long x) { return x * FIXTURE_FACTOR; }(v);
}
