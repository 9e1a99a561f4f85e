// A symbol's name as C++ spells it, for the build's checks of what its
// objects define and what its libraries export.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// What a mangled name or type (as the debug information names a type of no
// name that a typedef names) reads as; the text itself where it reads as
// nothing.
inline std::string DemangledText(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? text.get() : mangled;
}

// A symbol's name as C++ spells it: the symbol itself where it is not a C++
// name (which starts with _Z: a C name such as "s" would read as a type).
inline std::string Demangled(const char* symbol)
{
    return std::strncmp(symbol, "_Z", 2) == 0 ? DemangledText(symbol) : symbol;
}
