// Shared definitions whose tokens are the same in every source, while what
// their names mean is each source's: a typedef, an enumerator, what a
// callee's declaration says, an enumeration's initialiser, a bit-field's
// width and a concept, each set by a macro or a constant of the including
// source.
#pragma once

typedef MEANING_STATUS Status;

// A row that each including source orders with a comparison of its own.
struct MeaningRow {
    long key;
};

// A member of the typedef: its layout, as the language reads the type.
// clang-error@+2 {{type `MeaningReply` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): member `status` of type `int` at byte 0, where the first has member `status` of type `unsigned int` at byte 0}}
struct MeaningReply {
    Status status;
};

// An inline variable of the typedef.
// clang-error@+2 {{`gMeaningStatus` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with another type: the linker keeps one definition for all}}
// clang-note@+1 {{with another type (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): `Status` as `unsigned int` here, as `int` there}}
inline Status gMeaningStatus = 0;

// A sizeof of the typedef in an inline function.
// clang-error@+2 {{`MeaningStatusIsSigned()` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the typedef `Status` naming `int`, where the first has the typedef `Status` naming `unsigned int`}}
inline bool MeaningStatusIsSigned() { return static_cast<Status>(-1) < 0; }

// An alias template that each source sets, in an inline function.
template <class T> using MeaningWide = MEANING_STATUS;
// clang-error@+2 {{`MeaningWideIsSigned()` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the alias `MeaningWide<long>` naming `int`, where the first has the alias `MeaningWide<long>` naming `unsigned int`}}
inline bool MeaningWideIsSigned() { return static_cast<MeaningWide<long>>(-1) < 0; }

// A class template's default argument that each source sets: `MeaningBox<>`
// is another instance in each, whose constructor each copy calls.
// clang-error@+2 {{type `MeaningBox` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other template parameters: the linker keeps one definition for all}}
// clang-note@+1 {{with other template parameters (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): parameter 1 `T`, a type defaulting to `int`, where the first has parameter 1 `T`, a type defaulting to `unsigned int`}}
template <class T = MEANING_STATUS> struct MeaningBox {
    T value;
    MeaningBox() : value() {}
};
// clang-error@+2 {{`MeaningBoxed()` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): `MeaningBox<int>::MeaningBox()`, where the first has `MeaningBox<unsigned int>::MeaningBox()`}}
inline long MeaningBoxed()
{
    MeaningBox<> box;
    return static_cast<long>(sizeof(box));
}

// An enumerator of an unnamed enumeration.
enum { kMeaningLimit = MEANING_LIMIT };
// clang-error@+2 {{`MeaningUnderLimit(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the enumerator `kMeaningLimit` of value 8, where the first has the enumerator `kMeaningLimit` of value 4}}
inline long MeaningUnderLimit(long v) { return v < kMeaningLimit ? v : static_cast<long>(kMeaningLimit); }

// Callees whose declarations say what changes the caller's code.
MEANING_NORETURN void MeaningStop(const char* why);
void MeaningNotify(long v) MEANING_NOEXCEPT;
long MeaningScale(long v, long by = MEANING_BY);
// clang-error@+2 {{`MeaningChecked(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): `MeaningStop(const char *)`, where the first has `MeaningStop(const char *)` declared `[[noreturn]]`}}
inline long MeaningChecked(long v)
{
    if (v < 0) {
        MeaningStop("negative");
    }
    return v;
}
// clang-error@+2 {{`MeaningNotified(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): `MeaningNotify(long)`, where the first has `MeaningNotify(long)` declared `noexcept`}}
inline void MeaningNotified(long v) { MeaningNotify(v); }
// clang-error@+2 {{`MeaningScaled(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): `MeaningScale(long, long)` declared argument 2 defaulting to `3`, where the first has `MeaningScale(long, long)` declared argument 2 defaulting to `2`}}
inline long MeaningScaled(long v) { return MeaningScale(v); }

// A helper that one source names as its own function and the other as a
// shared one.
long MeaningSharedHelper();
// clang-error@+2 {{`MeaningHelped(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp, FamilyTwo/TarselMessageFixtureMeaningB.cpp) and uses, in some sources' copies, what the source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `MeaningOwnHelper()`, a function of its source's own, in the copy of FamilyOne/TarselMessageFixtureMeaningA.cpp}}
inline long MeaningHelped(long v) { return v + MEANING_HELPER(); }

// A type alias of each including source's own (in its unnamed namespace), and
// a shared alias of a type of each source's own.
// clang-error@+3 {{`MeaningOwnTypeBytes()` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp, FamilyTwo/TarselMessageFixtureMeaningB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+2 {{uses `(anonymous namespace)::MeaningOwnType`, a typedef of each source's own}}
// clang-note@+1 {{uses `MeaningOwnRowAlias`, a typedef of each source's own}}
inline long MeaningOwnTypeBytes() { return static_cast<long>(sizeof(MeaningOwnType) + sizeof(MeaningOwnRowAlias)); }

// An enumerator initialised from a constant of the including source's own.
// clang-error@+2 {{type `MeaningLevel` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other enumerators: the linker keeps one definition for all}}
// clang-note@+1 {{with other enumerators (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): enumerator `High` of value 9, where the first has enumerator `High` of value 5}}
enum class MeaningLevel { Low = 0, High = kMeaningHigh };

// A bit-field's width.
// clang-error@+2 {{type `MeaningFlags` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): member `wide` of type `unsigned int` of 5 bits at bit 0, where the first has member `wide` of type `unsigned int` of 3 bits at bit 0}}
struct MeaningFlags {
    unsigned wide : MEANING_WIDTH;
    unsigned narrow : 2;
};

// A concept whose limit the source sets: one source's `if constexpr` branch
// would serve both.
// clang-error@+3 {{concept `MeaningSmall` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+2 {{with other tokens (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the macro `MEANING_LIMIT` at FamilyTwo/Meaning.h:112 expands to other tokens: the token `8`, where the first has the token `4`}}
template <class T>
concept MeaningSmall = sizeof(T) <= MEANING_LIMIT;
template <class T> long MeaningSize(T)
{
    if constexpr (MeaningSmall<T>) {
        return 1;
    } else {
        return 2;
    }
}

// A pragma from a macro that one including source defines, inside the body:
// it changes the code of what follows (whether `a * b + c` is fused).
// clang-error@+2 {{`MeaningFused(double, double, double)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the macro `MEANING_FP_CONTRACT` at FamilyTwo/Meaning.h:128 expands to other tokens: nothing more, where the first has the token `#pragma clang fp contract(off)`}}
inline double MeaningFused(double a, double b, double c)
{
    MEANING_FP_CONTRACT
    return a * b + c;
}

// An assertion that one including source compiles under NDEBUG: the line
// holds the macro, whose expansion differs.
// clang-error@+2 {{`MeaningAsserted(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the macro `assert` at FamilyTwo/Meaning.h:138 expands to other tokens: the token `bool`, where the first has the token `void`}}
inline long MeaningAsserted(long v)
{
    assert(v >= 0);
    return v;
}
