// The message classes that the sweep covers, found in the library's sources
// when the project is configured.
#pragma once

#include "MessageTestDriver.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Sweep {

struct SweptClass {
    const char* name;
    TestDriver::ScriptOps ops;
    const long* types;  // -1, a number no class knows, and the header's type numbers
    std::size_t typeCount;
};

const std::vector<SweptClass>& Classes();
// Every script constructor that a layout names.
const std::vector<std::string>& Constructors();

}  // namespace Sweep
