// The class list: every message class of the library, as the records that its
// define macros leave in the library name them (CMakeLists.txt beside this file),
// with the types it knows and the script side of the class, for tests that run
// over every class without naming them.
#pragma once

#include "Messages/framework/TarselMessage.h"
#include "zkEngine.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace ClassList {

// The script side of a message, reached without knowing its class: its two
// conversions, which are not virtual, and a way to make a fresh one.
struct ScriptOps {
    zkSlotRecord (*toNox)(Tarsel::CTarselMessage&, zkMachineRecord*);          // null when the class has none
    void (*fromNox)(Tarsel::CTarselMessage&, zkMachineRecord*, zkSlotRecord);  // null when the class has none
    Tarsel::CTarselMessage* (*fresh)();                                        // a default-constructed message
};
template <class M> ScriptOps OpsOf()
{
    return {[](Tarsel::CTarselMessage& m, zkMachineRecord* the) { return static_cast<M&>(m).ConvertToNox(the); },
            [](Tarsel::CTarselMessage& m, zkMachineRecord* the, zkSlotRecord o) {
                static_cast<M&>(m).ConvertFromNox(the, o);
            },
            []() -> Tarsel::CTarselMessage* { return new M(); }};
}
// A jukebox-adapter class has no script conversion; its result is made for a
// default-constructed request (Request is M itself for a request).
template <class M, class Request> ScriptOps AdapterOpsOf()
{
    return {nullptr, nullptr, []() -> Tarsel::CTarselMessage* {
                if constexpr (std::is_same_v<M, Request>) {
                    return new M();
                } else {
                    Request request;
                    return new M(request);
                }
            }};
}

enum class Kind {
    // Declared with TSL_MESSAGE or TSL_RESULT: its bag, copies and script
    // conversion follow the class's layout.
    Described,
    // A jukebox-adapter class, written by hand on the bag operations: no script
    // conversion, a CopyTo that makes no copy, its own version, and records that
    // travel column by column from key 100.
    Adapter,
};

struct Class {
    const char* name;
    ScriptOps ops;
    const long* types;  // -1, a number no class knows, and every type the class knows
    std::size_t typeCount;
    Kind kind;
    const char* file;  // the source that defines it, as Messages/<Family>/<File>.cpp
};

// Every message class, in the order of the library's records.
const std::vector<Class>& Classes();
// Every script constructor that a layout names.
const std::vector<std::string>& Constructors();
// Every field name that a layout gives, sorted, each once: the names that
// script objects give their properties.
const std::vector<const char*>& FieldNames();

}  // namespace ClassList
