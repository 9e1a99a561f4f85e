// A symbol's name as C++ spells it, for the build's checks of what its
// objects define and what its libraries export.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

// The demangled name; the symbol itself where it is not a C++ name.
inline std::string Demangled(const char* symbol)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? text.get() : symbol;
}
