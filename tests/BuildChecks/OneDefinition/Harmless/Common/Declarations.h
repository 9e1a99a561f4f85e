// Declarations that give each entity its definition's type, and what each
// source says the same way in its own words.
#pragma once

// A class that holds a pointer to a struct that one source knows only as
// `struct HarmlessNode;`, and the other first reads in C's idiom,
// `typedef struct HarmlessNode { ... } HarmlessNode;`: one struct.
struct HarmlessList {
    HarmlessNode* head;
};

// An array declared without its bound, which its definition gives, and a
// variable declared through a typedef of its definition's type.
extern long gHarmlessTable[];
typedef long HarmlessCount;
extern HarmlessCount gHarmlessCount;

// A callee's declaration that each source spells its own way, and an
// attribute that only the compiler's warnings read, which one source adds.
HARMLESS_CONST long HarmlessPure(long v);
HARMLESS_WARNED long HarmlessWarned(long v);
inline long HarmlessDeclared(long v)
{
    return HarmlessPure(v) + HarmlessPure(v) + HarmlessWarned(v) + gHarmlessTable[1] + gHarmlessCount;
}

// A class template whose parameters and default arguments are the same in
// every source, and one whose deduction guide is.
template <class A = long, int N = 2> struct HarmlessBox {
    A a[N];
};
inline long HarmlessBoxBytes() { return static_cast<long>(sizeof(HarmlessBox<>)); }
// A type parameter that one source introduces with `class`, the other
// with `typename`.
template <HARMLESS_KEY T> struct HarmlessKeyed {
    T v;
};
template <class T> struct HarmlessGuided {
    T v;
};
HarmlessGuided(int)->HarmlessGuided<long>;
inline long HarmlessGuidedBytes()
{
    HarmlessGuided guided{1};
    return static_cast<long>(sizeof(guided) + sizeof(HarmlessKeyed<long>)) + guided.v;
}
