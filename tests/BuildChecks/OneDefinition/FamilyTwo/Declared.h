// Shared definitions whose tokens are the same in every source, while what a
// declaration says, or a type that they name, is each source's: each set by
// a macro of the including source.
#pragma once

// What a callee's declaration says that a caller may assume: that it reads
// no memory, so that a caller calls it once for two calls.
DECLARED_CONST long DeclaredPure(long v);
// clang-error@+2 {{`DeclaredPureTwice(long)` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `DeclaredPure(long)`, where the first has `DeclaredPure(long)` declared `__attribute__((const))`}}
inline long DeclaredPureTwice(long v) { return DeclaredPure(v) + DeclaredPure(v); }

// What a pragma puts on a callee's declaration: a visibility, which
// TarselMessageFixtureDeclaredB.cpp's `#pragma GCC visibility push(hidden)`
// gives the declaration that it reads before this one. Its copy then calls
// the function directly (not through the procedure linkage table), and its
// reference to it is hidden, which the linker makes the definition's too:
// the library would no longer export the function. So it is compared.
long DeclaredShown(long v);
// clang-error@+2 {{`DeclaredShownTwice(long)` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `DeclaredShown(long)` declared `__attribute__((visibility("hidden")))`, where the first has `DeclaredShown(long)`}}
inline long DeclaredShownTwice(long v) { return DeclaredShown(v) * 2; }

// What a variable's declaration says that a reader may assume: its
// alignment.
DECLARED_ALIGNED extern long gDeclaredAligned;
// clang-error@+2 {{`DeclaredAlignedRead()` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `gDeclaredAligned`, where the first has `gDeclaredAligned` declared `__attribute__((aligned(64)))`}}
inline long DeclaredAlignedRead() { return gDeclaredAligned; }

// The type that a callee's declaration gives it: its return type, and how
// it is called.
DECLARED_RETURN DeclaredWider();
// clang-note@+1 {{declared with another type (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `long (long, long)` here, `long (long, long) __attribute__((ms_abi))` where it is defined}}
DECLARED_CALLING long DeclaredFar(long a, long b);
// clang-error@+2 {{`DeclaredWidened()` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `DeclaredWider()` of type `int ()`, where the first has `DeclaredWider()` of type `long long ()`}}
inline long DeclaredWidened() { return static_cast<long>(DeclaredWider()); }
// clang-error@+2 {{`DeclaredFarther(long)` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `DeclaredFar(long, long)` of type `long (long, long)`, where the first has `DeclaredFar(long, long)` of type `long (long, long) __attribute__((ms_abi))`}}
inline long DeclaredFarther(long v) { return DeclaredFar(v, 1); }

// A class template's parameters: a default argument, and their order.
// clang-error@+2 {{type `DeclaredBox` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and with other template parameters: the linker keeps one definition for all}}
// clang-note@+1 {{with other template parameters (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): parameter 1 `A`, a type defaulting to `int`, where the first has parameter 1 `A`, a type defaulting to `double`}}
template <class A = DECLARED_DEFAULT> struct DeclaredBox {
    A a;
};
// clang-error@+4 {{type `DeclaredPair` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and with other template parameters: the linker keeps one definition for all}}
// clang-note@+3 {{with other template parameters (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): parameter 1 `B`, a type, where the first has parameter 1 `A`, a type}}
// clang-error@+2 {{type `DeclaredPair<long, char>` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): member `a` of type `char` at byte 0, where the first has member `a` of type `long` at byte 0}}
template <DECLARED_PARAMETERS> struct DeclaredPair {
    A a;
    B b;
};
// A default argument through a typedef: the same tokens.
typedef DECLARED_DEFAULT DeclaredUnit;
// clang-error@+2 {{type `DeclaredUnitBox` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and with other template parameters: the linker keeps one definition for all}}
// clang-note@+1 {{with other template parameters (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): parameter 1 `A`, a type defaulting to `int`, where the first has parameter 1 `A`, a type defaulting to `double`}}
template <class A = DeclaredUnit> struct DeclaredUnitBox {
    A a;
};

// The type of an unevaluated operand: the instance that the default
// argument makes.
// clang-error@+2 {{`DeclaredBoxBytes()` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and names other types: the linker keeps one definition for all}}
// clang-note@+1 {{naming other types (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): the type `DeclaredBox<int>`, where the first has the type `DeclaredBox<double>`}}
inline long DeclaredBoxBytes() { return sizeof(DeclaredBox<>); }

// A local's type, which a deduction guide gives.
template <class T> struct DeclaredGuided {
    T v;
};
DeclaredGuided(int)->DeclaredGuided<DECLARED_GUIDE>;
// clang-error@+2 {{`DeclaredGuidedBytes()` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): the class template `DeclaredGuided` deduced by its guides as `DeclaredGuided<char>`, where the first has the class template `DeclaredGuided` deduced by its guides as `DeclaredGuided<double>`}}
inline long DeclaredGuidedBytes()
{
    DeclaredGuided guided{1};
    return sizeof(guided);
}

// A member function's declared type, through a typedef: a virtual, called
// through the class's table.
typedef DECLARED_AMOUNT DeclaredAmount;
// clang-error@+2 {{type `DeclaredTaker` is defined here (included by FamilyOne/TarselMessageFixtureDeclaredA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureDeclaredB.cpp): the typedef `DeclaredAmount` naming `long`, where the first has the typedef `DeclaredAmount` naming `double`}}
struct DeclaredTaker {
    virtual ~DeclaredTaker();
    virtual long Take(DeclaredAmount amount);
};
