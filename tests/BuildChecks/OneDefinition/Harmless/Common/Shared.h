// What two sources share, each defined once, here: one place, one body, one
// layout, however a source spells this file's path or what else it holds.
#pragma once

#include <cassert>
#include <string>
#include <variant>

struct SharedPair {
    long a;
    int b;
};

// Sums with overflow checks, whose records name this file.
inline long SharedSum(const SharedPair& pair) { return pair.a + pair.b; }
inline std::string SharedText(long v) { return "value " + std::to_string(v); }

// A function whose callee one source defines, and the optimiser inlines there.
struct U {
    static long Base(long v);
    static long Wrapped(long v) { return Base(v) + 1; }
};

// A pragma in a body, the same in every source, and an assertion, whose
// macro expands alike in every source.
inline double SharedFused(double a, double b, double c)
{
#ifdef __clang__
#pragma clang fp contract(off)
#endif
    assert(a == a);
    return a * b + c;
}

// A template, instantiated in both sources.
template <class T> T Twice(T v) { return v + v; }

// A static local and a lambda in an inline function.
inline long Counted()
{
    static long count = 0;
    return [] { return ++count; }();
}

// A class template's static member.
template <class T> struct Registry {
    static long entries;
};
template <class T> long Registry<T>::entries = 0;

// Inline and constexpr variables.
inline long gShared = 3;
// (inline: a function that several sources share takes its address, which a
// constant of each source's own would give each its own.)
inline constexpr long kLimit = 10;
inline const long* Limit() { return &kLimit; }

// One list expanded by a macro.
enum class Colour {
#define COLOUR(name, value) name = value,
#include "Colours.def"
#undef COLOUR
};
inline const char* ColourName(Colour colour)
{
    switch (colour) {
#define COLOUR(name, value)                                                                                            \
    case Colour::name:                                                                                                 \
        return #name;
#include "Colours.def"
#undef COLOUR
    }
    return "?";
}

// Always inlined.
[[gnu::always_inline]] inline long Always(long v) { return v * 7; }

// A variant visited.
inline long Visited(std::variant<long, double> value)
{
    return std::visit([](auto v) { return static_cast<long>(v); }, value);
}

// A thread's own counter.
inline long PerThread()
{
    thread_local long calls = 0;
    return ++calls;
}

inline long Everything(long v)
{
    return SharedSum({v, 1}) + static_cast<long>(SharedText(v).size()) + U::Wrapped(v) + Twice(v) + Counted() +
           Registry<long>::entries + gShared + *Limit() + static_cast<long>(ColourName(Colour::Green)[0]) + Always(v) +
           Visited(v) + PerThread();
}
