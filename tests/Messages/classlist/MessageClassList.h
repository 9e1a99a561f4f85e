// The class list: every message class of the library, as the records that its
// define macros leave in the library name them (CMakeLists.txt beside this file),
// with the types it knows and the script side of the class, for tests that run
// over every class without naming them.
#pragma once

#include "Messages/framework/TarselMessage.h"
#include "zkEngine.h"

#include <cstddef>
#include <new>
#include <span>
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
            []() -> Tarsel::CTarselMessage* { return new M; }};
}
// A jukebox-adapter class has no script conversion; its result is made for a
// default-constructed request (Request is void but for a result).
template <class M, class Request> ScriptOps AdapterOpsOf()
{
    return {nullptr, nullptr, []() -> Tarsel::CTarselMessage* {
                if constexpr (std::is_void_v<Request>) {
                    return new M;
                } else {
                    Request request;
                    return new M(request);
                }
            }};
}

// How a message of the class is built, in memory that the caller gives (`size`
// bytes aligned to `align`), as its own constructors build it: each member gets
// what its declaration and the constructor give it, and nothing zero-fills the
// memory first (`new (at) M`, never `new (at) M()`). Each returns the message,
// which the caller destroys in place.
struct Construction {
    std::size_t size;
    std::size_t align;
    // Default construction; null for a jukebox-adapter result, which has none.
    Tarsel::CTarselMessage* (*byDefault)(void* at);
    // A result's construction from its request, default-constructed, as a
    // receiver answers it; null but for a result.
    Tarsel::CTarselMessage* (*forRequest)(void* at);
};
// Request is the result's request, void for any other class.
template <class M, class Request> constexpr Construction ConstructionOf()
{
    Construction c{sizeof(M), alignof(M), nullptr, nullptr};
    if constexpr (std::is_default_constructible_v<M>)
        c.byDefault = [](void* at) -> Tarsel::CTarselMessage* { return new (at) M; };
    if constexpr (!std::is_void_v<Request>) {
        c.forRequest = [](void* at) -> Tarsel::CTarselMessage* {
            Request request;
            return new (at) M(request);
        };
    }
    return c;
}

// A scalar member (number or bool) that the class's layout describes, and where
// it lies in the object.
struct Scalar {
    const char* name;  // the field's name; the member is m_<name>
    std::size_t offset;
    std::size_t size;
};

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
    Kind kind;
    ScriptOps ops = {};
    const long* types = nullptr;  // -1, a number no class knows, and every type the class knows
    std::size_t typeCount = 0;
    const char* file = "";  // the source that defines it, as Messages/<Family>/<File>.cpp
    Construction construction = {};
    std::span<const Scalar> scalars = {};  // of a described class, those its layout describes
};

// Every message class, in the order of the library's records.
const std::vector<Class>& Classes();
// Every script constructor that a layout names.
const std::vector<std::string>& Constructors();
// Every field name that a layout gives, sorted, each once: the names that
// script objects give their properties.
const std::vector<const char*>& FieldNames();

}  // namespace ClassList
