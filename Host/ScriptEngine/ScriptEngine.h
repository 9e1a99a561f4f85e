// Our stand-in for the host program's script engine: creating a machine, defining
// script constructors on its global object, running native code in a frame, and
// looking at (or building) script values from C++. The exported qw* functions are
// declared in zkEngine.h.
//
// The engine is strict: stack imbalance, a forget without a remember, a slot or
// variable out of range, or a protection still held at the end of a native call
// abort the process with a message, so conversion faults surface in tests.
#pragma once

#include "zkEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Host {

// A script value seen from C++ (a deep snapshot; no engine pointers inside).
struct Value;
struct Undefined { bool operator==(const Undefined&) const = default; };
struct Null { bool operator==(const Null&) const = default; };
struct Object {
    std::string constructor;                              // "" for a plain object or an array
    std::vector<Value> arguments;                         // what the constructor was called with
    std::vector<std::pair<std::string, Value>> properties; // named properties, in the order first set
    bool isArray = false;
    std::vector<Value> elements;                          // array elements by index (arrays only)
    bool operator==(const Object&) const;
};
struct Value {
    std::variant<Undefined, Null, bool, long, double, std::string, Object> v;
    Value() : v(Undefined{}) {}
    template <class T> Value(T x) : v(std::move(x)) {}
    Value(int x) : v(long{x}) {}
    Value(const char* s) : v(std::string(s)) {}
    bool operator==(const Value&) const = default;
};
std::string ToString(const Value& value);  // readable form, for test failure messages

class Machine {
public:
    explicit Machine(long stackSlots = 4096);
    ~Machine();  // aborts if a native call is still open
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    zkMachineRecord* the() { return &m_record; }

    // Defines a script constructor of the given name on the global object. Calling
    // it builds an object whose constructor name and arguments are recorded.
    void DefineConstructor(const std::string& name);

    // Runs native code in a fresh frame, as the engine runs a host function, and
    // aborts when the code leaves the stack unbalanced (anything but its variables
    // left pushed) or a slot remembered.
    void Call(const std::function<void()>& native);

    // Snapshot of a value (objects and arrays deeply).
    Value Inspect(const zkSlotRecord& slot);
    // Builds an engine value from a snapshot: plain objects (no constructor call)
    // and arrays, with the given properties and elements.
    zkSlotRecord Make(const Value& value);

    // Frees every engine value not reachable from the stack, the global object,
    // the scratch slot or a remembered slot.
    void Collect();
    // When on, every allocation collects first; shows a value the caller forgot to protect.
    void SetCollectOnEveryAllocation(bool on);

    std::size_t LiveValues() const;  // engine-owned strings, objects and arrays alive now
    long RememberedCount() const;    // slots remembered and not yet forgotten

private:
    zkMachineRecord m_record;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Host
