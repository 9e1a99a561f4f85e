// Copies that are one definition however each source compiles them: a
// header function that one source compiles as the one definition, shared
// variables whose initialisers are not constants, and functions that catch
// what a call in them throws or let nothing out.
#pragma once

#include <exception>
#include <string>

#ifndef HARMLESS_IMPLEMENTS
#define HARMLESS_IMPLEMENTS inline
#endif

// A strong symbol in the source that defines HARMLESS_IMPLEMENTS, among its
// own functions, its table of jumps and its table of what it catches among
// that source's own; inline in the other.
HARMLESS_IMPLEMENTS long ImplementedOnce(long v)
{
    switch (v) {
    case 0:
        return 3;
    case 1:
        return 5;
    case 2:
        return 8;
    case 3:
        return 13;
    case 4:
        return 21;
    case 5:
        return 34;
    default:
        break;
    }
    try {
        return static_cast<long>(std::to_string(v).size());
    } catch (const std::exception&) {
        return -1;
    }
}

// Initialised in each source's own function that initialises its variables,
// at places of its frame that differ with what else the source initialises.
inline const std::string kSharedName = std::string(40, 'n');
template <class T> struct SharedNamed {
    static const std::string name;
};
template <class T> const std::string SharedNamed<T>::name = std::string(24, 'm') + "named";
template <int N> inline const std::string kSharedRepeated = std::string(N, 'r');

inline long SharedGuarded(long v) noexcept { return ImplementedOnce(v) + 1; }
inline long SharedCaught(long v)
{
    try {
        return ImplementedOnce(v);
    } catch (long*) {
        return -1;
    }
}

inline long Copies(long v)
{
    return SharedGuarded(v) + SharedCaught(v) +
           static_cast<long>(kSharedName.size() + SharedNamed<long>::name.size() + kSharedRepeated<30>.size());
}
