// Classes with a virtual function defined out of line, in one source (the key
// function, which every message class has), whose members or virtual
// functions a macro of the including source chooses. Each source's record
// holds the class as that source read it, wherever the source uses it, and
// the first token or member that differs is named.
#pragma once

// Other members: the other source's `new` allocates 16 bytes, where the
// constructor writes 48.
// clang-error@+2 {{type `KeyedRecord` is defined here (included by FamilyOne/TarselMessageFixtureKeyed.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureKeyedUse.cpp): a size of 16 bytes, aligned to 8, where the first has a size of 48 bytes, aligned to 8}}
class KeyedRecord {
public:
    KeyedRecord();
    virtual ~KeyedRecord();
    long first;
#ifdef FIXTURE_KEYED_WIDE
    long more[4];
#endif
};

// Other virtual functions: the other source's call of `Second()` runs
// `First()`.
// clang-error@+2 {{type `KeyedCalls` is defined here (included by FamilyOne/TarselMessageFixtureKeyed.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureKeyedUse.cpp): the token `Second` at FamilyOne/Keyed.h:32, where the first has the token `First` at FamilyOne/Keyed.h:30}}
class KeyedCalls {
public:
    virtual ~KeyedCalls();
#ifdef FIXTURE_KEYED_WIDE
    virtual long First() const;
#endif
    virtual long Second() const;
};

// A virtual function that takes another type: the other source passes in one
// register what the function reads from another.
// clang-error@+2 {{type `KeyedTakes` is defined here (included by FamilyOne/TarselMessageFixtureKeyed.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureKeyedUse.cpp): the token `long` at FamilyOne/Keyed.h:45, where the first has the token `double` at FamilyOne/Keyed.h:43}}
class KeyedTakes {
public:
    virtual ~KeyedTakes();
#ifdef FIXTURE_KEYED_WIDE
    virtual long Take(double value) const;
#else
    virtual long Take(long value) const;
#endif
};
