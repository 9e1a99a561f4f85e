// Shared variables of the forms that the string beside it (Title.h) is not: a
// class template's static member, a variable template, and a map built from a
// list; initialised among other variables in one source, and after them in
// another.
#pragma once

#include <map>
#include <string>

namespace Tarsel {

template <class T> struct HarmlessTitled {
    static const std::wstring title;
};
template <class T> const std::wstring HarmlessTitled<T>::title = std::wstring(20, L'u');

template <int N> inline const std::wstring kHarmlessRepeated = std::wstring(N, L'r');

inline const std::map<long, std::wstring> kHarmlessNames = {{1, L"one"}, {2, L"two"}};

inline long HarmlessTitles()
{
    return static_cast<long>(HarmlessTitled<long>::title.size() + kHarmlessRepeated<12>.size() + kHarmlessNames.size());
}

}  // namespace Tarsel
