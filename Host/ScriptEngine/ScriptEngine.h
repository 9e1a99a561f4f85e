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

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Host {

// A script value seen from C++ (a deep snapshot; no engine pointers inside).
struct Value;
struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};
// A constructor function itself (a property of the global object) shows as an
// Object whose constructor is "Function" and whose single argument is its name.
// Index properties of a plain object are named by their decimal index ("0", "1").
//
// A template over the value type only so that the initializers of its vectors
// are compiled where an Object is made, once Value is complete; Object is its
// one instance.
template <class V> struct BasicObject {
    // Every member has an initializer, so designated initializers may leave any out.
    std::string constructor{};                            // "" for a plain object or an array
    std::vector<V> arguments{};                           // what the constructor was called with
    std::vector<std::pair<std::string, V>> properties{};  // named properties, in the order first set
    bool isArray = false;
    std::vector<V> elements{};  // array elements by index (arrays only)
    bool operator==(const BasicObject& other) const
    {
        return constructor == other.constructor && arguments == other.arguments && properties == other.properties &&
               isArray == other.isArray && elements == other.elements;
    }
};
using Object = BasicObject<Value>;
struct Value {
    using Variant = std::variant<Undefined, Null, bool, long, double, std::string, Object>;
    Variant v;
    Value() : v(Undefined{}) {}
    // Any alternative (an integer literal becomes long, a C string std::string);
    // a Value itself goes to the copy and move constructors.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value> && std::is_constructible_v<Variant, T>) Value(T x)
        : v(std::move(x))
    {
    }
    Value(int x) : v(long{x}) {}
    Value(const char* s) : v(std::string(s)) {}
    bool operator==(const Value&) const = default;
};
std::string ToString(const Value& value);  // readable form, for test failure messages
inline void PrintTo(const Value& value, std::ostream* out) { *out << ToString(value); }
inline void PrintTo(const Object& object, std::ostream* out) { *out << ToString(Value(object)); }

// The engine's exported functions, for counting the calls that native code makes.
enum class EngineFunction : int {
    qwNull,
    qwInteger,
    qwNumber,
    qwBoolean,
    qwString,
    qwToInteger,
    qwToNumber,
    qwToBoolean,
    qwToString,
    qwVars,
    qwCheckVar,
    qwOverflow,
    qwID,
    qwNewID,
    qwGetID,
    qwSetID,
    qwNewInstanceOf,
    qwRemember,
    qwForget,
};
inline constexpr std::size_t kEngineFunctions = static_cast<std::size_t>(EngineFunction::qwForget) + 1;
const char* NameOf(EngineFunction function);

// Calls of each exported function.
struct EngineCalls {
    std::array<unsigned long, kEngineFunctions> count{};
    unsigned long operator[](EngineFunction function) const { return count[static_cast<std::size_t>(function)]; }
    unsigned long Total() const;
};

class Machine {
public:
    // stackSlots counts every slot of the value stack, the ten reserved ones at its
    // upper end (global object, Array prototype) included.
    explicit Machine(long stackSlots = 4096);
    ~Machine();  // aborts if a native call is still open
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    zkMachineRecord* the() { return &m_record; }

    // Defines a script constructor of the given name on the global object. Calling
    // it builds an object whose constructor name and arguments are recorded. With
    // parameter names it also stores each argument as the named property of the
    // same position (undefined when fewer arguments came), as a script constructor
    // that keeps its arguments does; a round trip through it can then be read back.
    void DefineConstructor(const std::string& name, const std::vector<std::string>& parameterNames = {});

    // Runs native code in a fresh frame, as the engine runs a host function, and
    // aborts when the code leaves the stack unbalanced (anything but its variables
    // left pushed) or a slot remembered. frame[-1] holds the call's argument count
    // (0); the variables follow below it. An exception from the native code unwinds
    // the frame and propagates; a slot it left remembered still aborts.
    void Call(const std::function<void()>& native);

    // Snapshot of a value (objects and arrays deeply).
    Value Inspect(const zkSlotRecord& slot);
    // Builds an engine value from a snapshot: plain objects (no constructor call;
    // a constructor name and arguments in the snapshot are recorded as given) and
    // arrays, with the given properties and elements. A plain object's "length" is
    // an ordinary property, so it may be -1 or 1e18. The result is not protected:
    // push it, keep it in a remembered slot or use it before the next collection.
    zkSlotRecord Make(const Value& value);

    // Frees every engine value not reachable from the stack, the global object,
    // the scratch slot or a remembered slot.
    void Collect();
    // When on, every allocation collects first; shows a value the caller forgot to protect.
    void SetCollectOnEveryAllocation(bool on);

    // Counts the calls of the exported functions while on; off when a machine is
    // made, and then it costs one test per call. Turning it on starts from zero.
    void CountCalls(bool on);
    const EngineCalls& Calls() const;

    std::size_t LiveValues() const;  // engine-owned strings, objects and arrays alive now
    long RememberedCount() const;    // slots remembered and not yet forgotten

private:
    zkMachineRecord m_record;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Host
