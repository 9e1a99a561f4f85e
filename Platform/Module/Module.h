#pragma once
#include <string>

namespace Platform::Module {

// The full path of the running program's file; empty when it cannot be read.
std::string GetModuleFileName();

}  // namespace Platform::Module
