// The stand-in script engine: a value stack of 16-byte slots, engine-owned
// strings, objects and arrays collected by an explicit mark-and-sweep, and the
// exported qw* functions that the message library calls.
//
// Value conversions follow what a typical script engine does:
//   to integer: undefined 0, null 0, booleans 0/1, numbers truncated toward zero
//               (NaN 0, beyond the range of long clamped to its ends), strings
//               parsed as numbers first, objects 0;
//   to number:  undefined NaN, null 0, booleans 0/1, strings parsed as decimal
//               numbers (surrounding white space allowed, "" is 0, "Infinity" is
//               infinite, anything else NaN), objects NaN;
//   to boolean: undefined, null, 0, NaN and "" false, everything else true;
//   to string:  "undefined", "null", "true"/"false", decimal integers, numbers in
//               their shortest exact form ("NaN", "Infinity"), "[object Object]",
//               "[object Array]", "[object Function]".
// Reading a property of a value that is no object gives undefined; setting one
// aborts. qwSetID removes the object and leaves the value on top, for the caller
// to drop. A slot may be remembered once at a time: remembering it again before
// forgetting it aborts, as does forgetting a slot that is not remembered.
// A slot that refers to a string or object carries the value's serial number in
// its flag, so a slot kept past the collection of its value is caught even when
// the address has been reused.
#include "ScriptEngine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Host {
namespace {

// Reports a broken rule on stderr and ends the process. It never returns, so callers go straight
// on after a check without an error path, and because abort unwinds nothing, the catch in
// Machine::Call cannot turn a failure into an ordinary exception.
[[noreturn]] void Fail(const char* where, const std::string& what)
{
    std::fprintf(stderr, "script engine: %s: %s\n", where, what.c_str());
    std::fflush(stderr);
    std::abort();
}

constexpr long kReservedSlots = 10;      // global object at top[-1] down to the Array prototype at top[-10]
// These slots are real memory at the front of stackMemory. Up to 64 pushes too many still land
// inside the vector, where the next Enter finds the stack pointer below stackBottom and reports
// it.
constexpr long kGuardSlots = 64;         // below the lowest usable slot, so an unchecked push is caught
constexpr std::size_t kHashedAbove = 8;  // properties beyond which an object keeps a lookup table

// The braces zero the whole record before the kind is set, so a slot built here carries no serial
// number in its flag until Reference or NewString puts one there.
zkSlotRecord SlotOf(zkKind kind)
{
    zkSlotRecord slot{};
    slot.kind = kind;
    return slot;
}
zkSlotRecord UndefinedSlot() { return SlotOf(zkUndefinedKind); }
zkSlotRecord IntegerSlot(long value)
{
    zkSlotRecord slot = SlotOf(zkIntegerKind);
    slot.value.integer = value;
    return slot;
}

const char* KindName(std::int32_t kind)
{
    switch (kind) {
    case zkUndefinedKind:
        return "undefined";
    case zkNullKind:
        return "null";
    case zkBooleanKind:
        return "a boolean";
    case zkIntegerKind:
        return "an integer";
    case zkNumberKind:
        return "a number";
    case zkStringKind:
        return "a string";
    case zkReferenceKind:
        return "an object";
    default:
        return "no valid kind";
    }
}

// The base of every collected value. The virtual destructor lets Collect and the engine's
// destructor delete through a Cell pointer, and makes the dynamic_cast in Live and Collect
// possible. Live turns a plain void pointer back into a Cell pointer, so Cell has to stay the
// first base of whatever derives from it.
struct Cell {
    virtual ~Cell() = default;
    bool marked = false;
    std::int32_t serial = 0;  // also in the flag of every slot that refers to it, so a reused address is told apart
};

struct StringCell final : Cell {
    explicit StringCell(std::string t) : text(std::move(t)) {}
    std::string text;
};

// ArrayPrototype marks the one object from which qwNewInstanceOf makes arrays. Only Array has
// elements and a computed length; the prototype itself keeps ordinary properties like a Plain
// object.
enum class ObjectType { Plain, Array, Function, ArrayPrototype };

struct ObjectCell final : Cell {
    explicit ObjectCell(ObjectType t) : type(t) {}

    ObjectType type;
    std::string constructor;              // the constructor that built it; a function's own name
    std::vector<zkSlotRecord> arguments;  // what the constructor was called with
    std::vector<zkIndex> parameters;      // a function's parameters, stored as properties when called
    std::vector<std::pair<zkIndex, zkSlotRecord>> properties;  // in the order first set
    // Either empty or holding one entry for each property. The stored positions stay right because
    // properties are appended or overwritten in place, never erased or reordered.
    std::unordered_map<zkIndex, std::size_t> lookup;           // property positions, once there are many
    std::vector<zkSlotRecord> elements;                        // an array's elements

    // Returns a pointer into the properties vector, or null where the identifier was never set.
    // The pointer holds only until the next Put of a new identifier, which may move the vector's
    // storage.
    zkSlotRecord* Find(zkIndex id)
    {
        if (!lookup.empty()) {
            auto it = lookup.find(id);
            return it == lookup.end() ? nullptr : &properties[it->second].second;
        }
        for (auto& [key, value] : properties)
            if (key == id) return &value;
        return nullptr;
    }
    // Overwriting keeps a property's place, so the order remains that of the first setting.
    void Put(zkIndex id, const zkSlotRecord& value)
    {
        if (zkSlotRecord* slot = Find(id)) {
            *slot = value;
            return;
        }
        properties.emplace_back(id, value);
        if (!lookup.empty()) {
            lookup.emplace(id, properties.size() - 1);
        } else if (properties.size() > kHashedAbove) {
            // Runs when the ninth property is added: with eight, Find still scans; with nine the
            // size exceeds kHashedAbove and all nine are entered at once. From then on the branch
            // above adds each new one.
            for (std::size_t i = 0; i < properties.size(); ++i) lookup.emplace(properties[i].first, i);
        }
    }
};

// Trims white space, takes one sign off, then demands that the rest is read to its last character.
// " -12.5 " is trimmed to "-12.5", read as 12.5 and negated; "12px" stops after the 12 and stays
// NaN; a lone "+" leaves nothing to read and is NaN too.
double ParseNumber(std::string_view text)
{
    const char* space = " \t\n\r\f\v";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return 0.0;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double value = std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") {
        value = std::numeric_limits<double>::infinity();
    } else if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) {
        // Reached only when a digit or a point comes first. Without that test from_chars would
        // also accept a second minus sign, as in "--5", and its own spellings of infinity and NaN.
        double parsed = 0.0;
        // On a result out of range from_chars leaves parsed untouched, which is why the branch
        // below asks strtod again for text such as "1e999".
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (end == text.data() + text.size() && error == std::errc()) value = parsed;
        else if (error == std::errc::result_out_of_range && end == text.data() + text.size())
            value = std::strtod(std::string(text).c_str(), nullptr);  // overflow to infinity, underflow to 0
    }
    return negative ? -value : value;
}

long NumberToInteger(double value)
{
    if (std::isnan(value)) return 0;
    // The bounds are those of a 64-bit long, and they are tested first because casting a double
    // outside them is undefined. The upper test includes equality since 2^63 is itself one too
    // large; the lower one does not, since -2^63 is exactly the smallest long.
    if (value >= 9223372036854775808.0) return std::numeric_limits<long>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<long>::min();
    return static_cast<long>(value);
}

std::string FormatNumber(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which to_chars would write as "-0".
    if (value == 0) return "0";
    char buffer[64];
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // double. That takes far fewer than 64 characters, so the error result cannot occur.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

// A canonical array index ("0", "7", never "07" or "-1") names an element.
bool IsIndexName(const char* name, zkIndex* index)
{
    // Ten digits suffice for the largest index, 2147483647, and the limit keeps the running value
    // far from overflowing a long. "2147483648" passes the digit loop but fails the last test, and
    // so becomes an ordinary name.
    std::size_t length = std::strlen(name);
    if (length == 0 || length > 10 || (length > 1 && name[0] == '0')) return false;
    long value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        value = value * 10 + (name[i] - '0');
    }
    if (value > 0x7fffffffL) return false;
    *index = value;
    return true;
}

// Everything behind zkMachineRecord::engine.
class Engine {
public:
    // Lays out the stack, which grows downwards, before the first object is made. With 100 slots
    // the vector has 164: stackBottom is element 64, stackTop is one past the last, and the stack
    // pointer starts at element 154, which leaves 90 slots to push into.
    Engine(zkMachineRecord& record, long stackSlots) : the(record)
    {
        if (stackSlots <= kReservedSlots)
            Fail("Machine",
                 "a stack of " + std::to_string(stackSlots) + " slots leaves no room above the reserved ones");
        // Sized once and never resized afterwards, since the machine record and the open frames
        // hold raw pointers into it.
        stackMemory.assign(static_cast<std::size_t>(kGuardSlots + stackSlots), UndefinedSlot());
        the.stackBottom = stackMemory.data() + kGuardSlots;
        the.stackTop = the.stackBottom + stackSlots;
        the.stack = the.stackTop - kReservedSlots;
        the.frame = the.stack;
        the.scratch = UndefinedSlot();
        // The first name to be registered, so it gets identifier -1. Get and Set compare against
        // it to recognise an array's length.
        lengthId = Id("length");
        global = NewObject(ObjectType::Plain);
        arrayPrototype = NewObject(ObjectType::ArrayPrototype);
        the.stackTop[-1] = Reference(global);
        the.stackTop[-kReservedSlots] = Reference(arrayPrototype);
    }
    ~Engine()
    {
        // The set owns the cells, so whatever was not collected, reachable or not, is freed here.
        for (Cell* cell : cells) delete cell;
    }

    // --- stack discipline ---------------------------------------------------

    // Where the stack pointer stands when the current frame has pushed nothing.
    zkSlotRecord* Base() const
    {
        if (frames.empty()) return the.stackTop - kReservedSlots;
        // The slot just below the frame pointer holds the argument count and the variables lie
        // below that. With two variables the base is three slots below the frame.
        return frames.back().frame - 1 - frames.back().variables;
    }
    // Checks what native code may have done to the raw stack and frame pointers since the last
    // engine call. Because the stack grows downwards, a pointer below stackBottom means too many
    // pushes, and one above Base means that the argument count, a variable or an outer frame's
    // slot was popped.
    void Enter(const char* who) const
    {
        if (the.stack < the.stackBottom)
            Fail(who,
                 "stack overflow: " + std::to_string(the.stackBottom - the.stack) +
                     " slot(s) pushed below the stack's lowest slot without room asked for");
        if (the.stack > Base())
            Fail(who, "stack underflow: " + std::to_string(the.stack - Base()) + " slot(s) popped more than pushed");
        zkSlotRecord* frame = frames.empty() ? the.stackTop - kReservedSlots : frames.back().frame;
        if (the.frame != frame) Fail(who, "the frame pointer was changed outside the engine");
    }
    // Counts only what the current frame pushed beyond its variables, so that an exported function
    // never consumes a variable or a slot of the caller's frame as its operand.
    void Need(const char* who, long pushed) const
    {
        if (Base() - the.stack < pushed)
            Fail(who,
                 "stack underflow: needs " + std::to_string(pushed) + " pushed slot(s), the frame has " +
                     std::to_string(Base() - the.stack));
    }
    // Asks without reserving: the stack pointer stays where it is. A request for exactly the slots
    // left passes, and the guard slots are not counted as room.
    void Room(const char* who, long count, const char* file = nullptr, long line = 0) const
    {
        if (the.stack - the.stackBottom < count) {
            std::string where = file ? std::string(" (at ") + file + ":" + std::to_string(line) + ")" : "";
            Fail(who,
                 "stack overflow: room for " + std::to_string(count) + " slot(s) asked, " +
                     std::to_string(the.stack - the.stackBottom) + " left" + where);
        }
    }

    // --- values ------------------------------------------------------------

    template <class T> T* Live(void* pointer, std::int32_t serial, const char* who) const
    {
        auto* cell = static_cast<Cell*>(pointer);
        // The order matters: the pointer is looked up as a mere address, and only a cell found in
        // the set is dereferenced for its serial. Reading the serial first would touch freed
        // memory for a slot kept past a collection.
        if (!cell || !cells.count(cell) || cell->serial != serial)
            Fail(who, "a slot refers to a value that was collected or never existed");
        T* typed = dynamic_cast<T*>(cell);
        if (!typed) Fail(who, "a slot's kind does not match the value it refers to");
        return typed;
    }
    // Aborts unless the slot holds a valid value; returns its object, if it is one.
    ObjectCell* Check(const zkSlotRecord& slot, const char* who) const
    {
        switch (slot.kind) {
        case zkUndefinedKind:
        case zkNullKind:
        case zkBooleanKind:
        case zkIntegerKind:
        case zkNumberKind:
            return nullptr;
        case zkStringKind:
            // A string is verified but still gives null, so callers may read a null result as
            // "valid, but no object".
            Live<StringCell>(slot.value.reference, slot.flag, who);
            return nullptr;
        case zkReferenceKind:
            return Live<ObjectCell>(slot.value.reference, slot.flag, who);
        default:
            Fail(who, "bad kind " + std::to_string(slot.kind) + " in a slot");
        }
    }
    zkSlotRecord Reference(ObjectCell* object) const
    {
        zkSlotRecord slot = SlotOf(zkReferenceKind);
        slot.value.reference = object;
        slot.flag = object->serial;
        return slot;
    }

    // Any collection happens before the new cell exists, so the cell itself cannot be swept by it.
    // Everything else that the caller still needs must be reachable from a root by then, because
    // pointers in local variables are not seen by Collect.
    template <class T, class... Args> T* Allocate(Args&&... args)
    {
        if (collectOnEveryAllocation && allocationsWithoutCollection == 0) Collect();
        // The cell is owned here until the set holds it, so a set that cannot
        // grow frees it again.
        auto cell = std::make_unique<T>(std::forward<Args>(args)...);
        // The counter is raised first, so the first cell gets 1 and not the 0 that a fresh slot
        // has in its flag. It is unsigned so that it may wrap.
        cell->serial = static_cast<std::int32_t>(++serials);
        cells.insert(cell.get());
        return cell.release();
    }
    ObjectCell* NewObject(ObjectType type) { return Allocate<ObjectCell>(type); }
    // The slot returned is not rooted. The caller must store it on the stack, in a remembered slot
    // or in a reachable object before the next allocation that may collect.
    zkSlotRecord NewString(std::string text)
    {
        zkSlotRecord slot = SlotOf(zkStringKind);
        StringCell* cell = Allocate<StringCell>(std::move(text));
        slot.value.reference = cell;
        slot.flag = cell->serial;
        return slot;
    }

    zkIndex Id(const char* name)
    {
        zkIndex index;
        if (IsIndexName(name, &index)) return index;
        // Names count downwards from -1 while index names keep their value from 0 up, so the two
        // never meet: after "length" as -1, the next new name gets -2, and "7" is simply 7. A name
        // that is already known keeps its identifier, as emplace then changes nothing.
        auto [it, added] = ids.emplace(name, -static_cast<zkIndex>(names.size()) - 1);
        if (added) names.emplace_back(name);
        return it->second;
    }
    std::string NameOf(zkIndex id, const char* who) const
    {
        if (id >= 0) return std::to_string(id);
        // Turns -1 into position 0 and -3 into position 2. Adding one before negating keeps the
        // lowest possible identifier from overflowing.
        if (static_cast<std::size_t>(-(id + 1)) >= names.size())
            Fail(who, "identifier " + std::to_string(id) + " was not made by qwID");
        return names[static_cast<std::size_t>(-(id + 1))];
    }

    // An array's length is computed from its elements and an index beyond them gives undefined. On
    // any other object both "length" and an index are looked up as ordinary properties.
    zkSlotRecord Get(ObjectCell* object, zkIndex id) const
    {
        if (object->type == ObjectType::Array) {
            if (id == lengthId) return IntegerSlot(static_cast<long>(object->elements.size()));
            if (id >= 0)
                return static_cast<std::size_t>(id) < object->elements.size() ? object->elements[id] : UndefinedSlot();
        }
        zkSlotRecord* found = object->Find(id);
        return found ? *found : UndefinedSlot();
    }
    // The value must not refer into the array's own elements, since resizing may move them before
    // it is copied. The callers pass a stack slot or a temporary.
    void Set(ObjectCell* object, zkIndex id, const zkSlotRecord& value, const char* who)
    {
        if (object->type == ObjectType::Array) {
            if (id == lengthId) {
                // Shortening drops the elements beyond the new length; lengthening fills the added
                // ones with undefined.
                object->elements.resize(ArrayLength(value, who), UndefinedSlot());
                return;
            }
            if (id >= 0) {
                // The limit is on the length, and storing at an index makes the length at least
                // index + 1, so an index equal to zkMaxArrayLength is already refused.
                if (id >= zkMaxArrayLength)
                    Fail(who, "array index " + std::to_string(id) + " is beyond this engine's arrays");
                if (static_cast<std::size_t>(id) >= object->elements.size())
                    object->elements.resize(id + 1, UndefinedSlot());
                // Setting index 5 of an array of two has by now grown it to six elements, with 2
                // to 4 undefined.
                object->elements[id] = value;
                return;
            }
        }
        object->Put(id, value);
    }
    std::size_t ArrayLength(const zkSlotRecord& value, const char* who) const
    {
        // Any kind but the two numeric ones becomes -1 and so fails the range test: the string "3"
        // is no length here, although ToNumber would convert it.
        double length = value.kind == zkIntegerKind  ? static_cast<double>(value.value.integer)
                        : value.kind == zkNumberKind ? value.value.number
                                                     : -1.0;
        // Written as a negated condition so that NaN, for which each comparison is false, is
        // refused too. The comparison with floor refuses fractions such as 2.5.
        if (!(length >= 0 && length <= zkMaxArrayLength && length == std::floor(length)))
            Fail(who, "invalid array length (" + std::string(KindName(value.kind)) + " " + ToText(value) + ")");
        return static_cast<std::size_t>(length);
    }

    // --- conversions ---------------------------------------------------------

    double ToNumber(const zkSlotRecord& slot, const char* who) const
    {
        // Has to come before the switch, whose string case casts the reference without looking at
        // the cell again.
        ObjectCell* object = Check(slot, who);
        switch (slot.kind) {
        case zkNullKind:
            return 0.0;
        case zkBooleanKind:
            return slot.value.boolean ? 1.0 : 0.0;
        case zkIntegerKind:
            return static_cast<double>(slot.value.integer);
        case zkNumberKind:
            return slot.value.number;
        case zkStringKind:
            return ParseNumber(static_cast<StringCell*>(slot.value.reference)->text);
        // Undefined and objects end here.
        default:
            (void)object;
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    long ToInteger(const zkSlotRecord& slot, const char* who) const
    {
        // Integers skip the way through double, which would lose digits beyond 2^53:
        // 9007199254740993 would come back as 9007199254740992.
        if (slot.kind == zkIntegerKind) return slot.value.integer;
        return NumberToInteger(ToNumber(slot, who));
    }
    bool ToBoolean(const zkSlotRecord& slot, const char* who) const
    {
        Check(slot, who);
        switch (slot.kind) {
        case zkBooleanKind:
            return slot.value.boolean;
        case zkIntegerKind:
            return slot.value.integer != 0;
        case zkNumberKind:
            return slot.value.number != 0 && !std::isnan(slot.value.number);
        case zkStringKind:
            return !static_cast<StringCell*>(slot.value.reference)->text.empty();
        case zkReferenceKind:
            return true;
        default:
            return false;
        }
    }
    // The text of a checked slot.
    std::string ToText(const zkSlotRecord& slot) const
    {
        switch (slot.kind) {
        case zkUndefinedKind:
            return "undefined";
        case zkNullKind:
            return "null";
        case zkBooleanKind:
            return slot.value.boolean ? "true" : "false";
        case zkIntegerKind:
            return std::to_string(slot.value.integer);
        case zkNumberKind:
            return FormatNumber(slot.value.number);
        case zkStringKind:
            return static_cast<StringCell*>(slot.value.reference)->text;
        default:
            switch (static_cast<ObjectCell*>(slot.value.reference)->type) {
            case ObjectType::Array:
                return "[object Array]";
            case ObjectType::Function:
                return "[object Function]";
            default:
                return "[object Object]";
            }
        }
    }
    // The result is borrowed. For a string it points into the cell and lasts until the cell is
    // collected; for any other kind it points into the engine's one text buffer, which the next
    // such conversion overwrites, so two of them cannot be used side by side.
    const char* ToString(const zkSlotRecord& slot, const char* who)
    {
        Check(slot, who);
        if (slot.kind == zkStringKind) return static_cast<StringCell*>(slot.value.reference)->text.c_str();
        text = ToText(slot);
        return text.c_str();
    }

    // --- collection ----------------------------------------------------------

    void Mark(const zkSlotRecord& slot, std::vector<Cell*>& pending, const char* root)
    {
        // Values without a cell need no marking, but their kind is still checked, so that an
        // overwritten slot is reported with the root or holder where it was found.
        if (slot.kind != zkStringKind && slot.kind != zkReferenceKind) {
            if (slot.kind < zkUndefinedKind || slot.kind > zkReferenceKind)
                Fail("Collect", std::string("bad kind ") + std::to_string(slot.kind) + " in " + root);
            return;
        }
        auto* cell = static_cast<Cell*>(slot.value.reference);
        if (!cell || !cells.count(cell) || cell->serial != slot.flag)
            Fail("Collect", std::string(root) + " refers to a value that was already collected");
        // Marking before queueing puts each cell on the list once at most, which is what ends the
        // walk when objects refer to each other in a circle.
        if (!cell->marked) {
            cell->marked = true;
            pending.push_back(cell);
        }
    }
    // Marks everything reachable from the roots, then frees the rest. Roots are the stack from its
    // pointer upwards, the scratch slot, the remembered slots, the global object and the Array
    // prototype; a reference held anywhere else does not keep its value alive.
    void Collect()
    {
        // The scan below starts at the.stack, so the pointer is verified before it is followed.
        Enter("Collect");
        std::vector<Cell*> pending;
        for (const zkSlotRecord* slot = the.stack; slot < the.stackTop; ++slot) Mark(*slot, pending, "a stack slot");
        Mark(the.scratch, pending, "the scratch slot");
        // Slots are remembered by address, so what counts is the value that each holds now, not
        // the one it had when it was remembered.
        for (const zkSlotRecord* slot : remembered) Mark(*slot, pending, "a remembered slot");
        // Rooted through the engine's own pointers as well, so that both survive even if native
        // code overwrites their reserved stack slots.
        Mark(Reference(global), pending, "the global object");
        Mark(Reference(arrayPrototype), pending, "the Array prototype");
        // An explicit list instead of recursion, so deeply nested objects do not use up the native
        // call stack. Strings hold no slots and are dropped from the list at once.
        while (!pending.empty()) {
            auto* object = dynamic_cast<ObjectCell*>(pending.back());
            pending.pop_back();
            if (!object) continue;
            for (const zkSlotRecord& slot : object->arguments) Mark(slot, pending, "an object's argument");
            for (const auto& property : object->properties) Mark(property.second, pending, "an object's property");
            for (const zkSlotRecord& slot : object->elements) Mark(slot, pending, "an array's element");
        }
        // Survivors lose their mark here, because Mark takes a marked cell as already visited: a
        // mark left over would make the next collection skip the cell's contents and free what it
        // refers to.
        for (auto it = cells.begin(); it != cells.end();) {
            if ((*it)->marked) {
                (*it)->marked = false;
                ++it;
            } else {
                delete *it;
                it = cells.erase(it);
            }
        }
    }

    // --- snapshots -----------------------------------------------------------

    Value Inspect(const zkSlotRecord& slot, std::vector<const ObjectCell*>& open) const
    {
        ObjectCell* object = Check(slot, "Inspect");
        switch (slot.kind) {
        case zkUndefinedKind:
            return Undefined{};
        case zkNullKind:
            return Null{};
        case zkBooleanKind:
            return static_cast<bool>(slot.value.boolean);
        case zkIntegerKind:
            return slot.value.integer;
        case zkNumberKind:
            return slot.value.number;
        case zkStringKind:
            return static_cast<StringCell*>(slot.value.reference)->text;
        default:
            break;
        }
        for (const ObjectCell* outer : open)
            if (outer == object) Fail("Inspect", "the value contains itself");
        open.push_back(object);
        Object result;
        // A function is shown as a call of "Function" with its own name as the only argument,
        // since its constructor field holds that name.
        if (object->type == ObjectType::Function) {
            result.constructor = "Function";
            result.arguments.emplace_back(object->constructor);
        } else {
            result.constructor = object->constructor;
            for (const zkSlotRecord& argument : object->arguments) result.arguments.push_back(Inspect(argument, open));
        }
        for (const auto& [id, value] : object->properties)
            result.properties.emplace_back(NameOf(id, "Inspect"), Inspect(value, open));
        result.isArray = object->type == ObjectType::Array;
        for (const zkSlotRecord& element : object->elements) result.elements.push_back(Inspect(element, open));
        open.pop_back();
        return result;
    }
    // Builds a Value from the inside out. Nested parts are held only by local variables until
    // their object takes them, so a collection on the way would free them; Machine::Make holds
    // allocationsWithoutCollection above zero for that reason.
    zkSlotRecord Make(const Value& value)
    {
        zkSlotRecord slot = UndefinedSlot();
        // Undefined has no branch of its own, as the slot already starts out undefined.
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, Null>) {
                    slot.kind = zkNullKind;
                } else if constexpr (std::is_same_v<T, bool>) {
                    slot.kind = zkBooleanKind;
                    slot.value.boolean = x;
                } else if constexpr (std::is_same_v<T, long>) {
                    slot = IntegerSlot(x);
                } else if constexpr (std::is_same_v<T, double>) {
                    slot.kind = zkNumberKind;
                    slot.value.number = x;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    slot = NewString(x);
                } else if constexpr (std::is_same_v<T, Object>) {
                    ObjectCell* object = NewObject(x.isArray ? ObjectType::Array : ObjectType::Plain);
                    object->constructor = x.constructor;
                    for (const Value& argument : x.arguments) object->arguments.push_back(Make(argument));
                    if (x.elements.size() > static_cast<std::size_t>(zkMaxArrayLength))
                        Fail("Make",
                             "an array of " + std::to_string(x.elements.size()) +
                                 " elements is beyond this engine's arrays");
                    for (const Value& element : x.elements) object->elements.push_back(Make(element));
                    // Properties go through Set after the elements are in place, so on an array a
                    // property named "length" or "7" acts on the elements: three elements and a
                    // length of 1 leave one.
                    for (const auto& [name, property] : x.properties)
                        Set(object, Id(name.c_str()), Make(property), "Make");
                    slot = Reference(object);
                }
            },
            value.v);
        return slot;
    }

    zkMachineRecord& the;
    std::vector<zkSlotRecord> stackMemory;
    // Owns every cell, and is at the same time the record of which addresses are live, by which
    // Live and Mark test a slot's pointer.
    std::unordered_set<Cell*> cells;
    // Slots that belong to the callers. Each must stay at its address until it is forgotten,
    // because Collect reads through these pointers.
    std::vector<zkSlotRecord*> remembered;

    // What Machine::Call needs to leave a native call again: the two pointers to put back, where
    // the frame stands, how many variables qwVars has reserved so far, and how many slots were
    // remembered at the start.
    struct Frame {
        zkSlotRecord* savedFrame;
        zkSlotRecord* savedStack;
        zkSlotRecord* frame;
        long variables;
        std::size_t remembered;
    };
    std::vector<Frame> frames;

    std::unordered_map<std::string, zkIndex> ids;
    std::vector<std::string> names;  // the name of identifier -(i + 1)
    zkIndex lengthId = 0;
    ObjectCell* global = nullptr;
    ObjectCell* arrayPrototype = nullptr;
    std::uint32_t serials = 0;
    bool collectOnEveryAllocation = false;
    bool countingCalls = false;
    EngineCalls calls;
    int allocationsWithoutCollection = 0;  // inside Make, whose parts are not rooted yet
    std::string text;                      // qwToString's text of a value that is no string
};

// Indexed by the value of EngineFunction, so the names must follow the enumerators' order. The
// assertion below compares the number of names only.
constexpr const char* kFunctionNames[] = {
    "qwNull",      "qwInteger",  "qwNumber",        "qwBoolean",  "qwString",   "qwToInteger", "qwToNumber",
    "qwToBoolean", "qwToString", "qwVars",          "qwCheckVar", "qwOverflow", "qwID",        "qwNewID",
    "qwGetID",     "qwSetID",    "qwNewInstanceOf", "qwRemember", "qwForget",
};
static_assert(std::size(kFunctionNames) == kEngineFunctions);

// The start of every exported function: the machine, its stack checked, and the
// slots that the function takes from the stack present; the call counted when asked.
Engine& Begin(zkMachineRecord* the, EngineFunction function, long pushed = 0)
{
    const char* who = kFunctionNames[static_cast<int>(function)];
    if (!the || !the->engine) Fail(who, "no machine");
    Engine& engine = *static_cast<Engine*>(the->engine);
    // Counted before the stack checks and once for each exported call. Work that the engine does
    // internally does not pass here and is not counted.
    if (engine.countingCalls) ++engine.calls.count[static_cast<std::size_t>(function)];
    engine.Enter(who);
    if (pushed > 0) engine.Need(who, pushed);
    return engine;
}
zkSlotRecord& Target(zkSlotRecord* slot, const char* who)
{
    if (!slot) Fail(who, "no slot");
    return *slot;
}

}  // namespace

// --- test-facing API ---------------------------------------------------------

struct Machine::Impl : Engine {
    using Engine::Engine;
};

std::string ToString(const Value& value)
{
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Undefined>) {
                return "undefined";
            } else if constexpr (std::is_same_v<T, Null>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, long>) {
                return std::to_string(x);
            } else if constexpr (std::is_same_v<T, double>) {
                std::string text = FormatNumber(x);
                // A double that prints like an integer gets ".0", so 1.0 and the long 1 look
                // different. Text with a point, an exponent or the letters of Infinity or NaN is
                // left alone.
                if (text.find_first_of(".eIN") == std::string::npos) text += ".0";  // tells 1.0 from 1
                return text;
            } else if constexpr (std::is_same_v<T, std::string>) {
                std::string text = "\"";
                // Read as unsigned, so bytes from 0x80 up, as in UTF-8 text, do not turn negative
                // and get escaped as control characters.
                for (unsigned char c : x) {
                    if (c == '"' || c == '\\') {
                        text += '\\';
                        text += static_cast<char>(c);
                    } else if (c < 0x20 || c == 0x7f) {
                        char escape[8];
                        std::snprintf(escape, sizeof escape, "\\x%02x", c);
                        text += escape;
                    } else {
                        text += static_cast<char>(c);
                    }
                }
                return text + "\"";
            } else {
                auto list = [](const std::vector<Value>& values) {
                    std::string text;
                    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + ToString(values[i]);
                    return text;
                };
                std::string text;
                if (x.isArray) text = "[" + list(x.elements) + "]";
                else if (!x.constructor.empty()) text = x.constructor + "(" + list(x.arguments) + ")";
                // The braces show properties, or stand alone when nothing else was written. A
                // point may read "Point(1, 2) {x: 1, y: 2}", an array without properties "[1, 2]",
                // and an object with neither constructor nor properties "{}".
                if (!x.properties.empty() || text.empty()) {
                    text += text.empty() ? "{" : " {";
                    for (std::size_t i = 0; i < x.properties.size(); ++i)
                        text += (i ? ", " : "") + x.properties[i].first + ": " + ToString(x.properties[i].second);
                    text += "}";
                }
                return text;
            }
        },
        value.v);
}

Machine::Machine(long stackSlots) : m_record{}
{
    m_impl = std::make_unique<Impl>(m_record, stackSlots);
    // Stored as an Engine pointer, because Begin casts the record's untyped pointer back to
    // exactly that type.
    m_record.engine = static_cast<Engine*>(m_impl.get());
}

Machine::~Machine()
{
    if (!m_impl->frames.empty()) Fail("~Machine", "a native call is still open");
}

void Machine::DefineConstructor(const std::string& name, const std::vector<std::string>& parameterNames)
{
    Engine& engine = *m_impl;
    engine.Enter("DefineConstructor");
    // Only this local pointer refers to the function until the global object takes it in below.
    // Nothing in between allocates a cell, so no collection can come first.
    ObjectCell* function = engine.NewObject(ObjectType::Function);
    function->constructor = name;
    for (const std::string& parameter : parameterNames) function->parameters.push_back(engine.Id(parameter.c_str()));
    engine.global->Put(engine.Id(name.c_str()), engine.Reference(function));
}

// Runs native code in a frame of its own and checks that it leaves the engine balanced. Calls may
// nest: each one pushes a Frame, and the engine's checks look at the innermost.
void Machine::Call(const std::function<void()>& native)
{
    Engine& engine = *m_impl;
    engine.Enter("Call");
    engine.Room("Call", 1);
    // The saved stack pointer is taken before the argument count is pushed, so restoring it drops
    // that count, the variables and anything above them together.
    Engine::Frame frame{m_record.frame, m_record.stack, m_record.stack, 0, engine.remembered.size()};
    m_record.frame = m_record.stack;
    *--m_record.stack = IntegerSlot(0);  // frame[-1]: the argument count of this host call
    engine.frames.push_back(frame);

    auto end = [&](bool completed) {
        Engine::Frame& open = engine.frames.back();
        if (m_record.frame != open.frame) Fail("Call", "the native code changed the frame pointer");
        // Asked after an exception too, as the engine unwinds its stack but cannot know which of
        // the caller's slots should be forgotten.
        if (engine.remembered.size() != open.remembered)
            Fail("Call",
                 std::to_string(static_cast<long>(engine.remembered.size() - open.remembered)) +
                     " slot(s) still remembered at the end of the native call");
        // Only a normal return has to leave the stack balanced. After an exception the pushed
        // slots are simply dropped when the saved pointer is restored.
        if (completed) {
            engine.Enter("Call");  // overflow or underflow
            if (m_record.stack != engine.Base())
                Fail("Call",
                     "unbalanced stack: " + std::to_string(engine.Base() - m_record.stack) +
                         " slot(s) left pushed besides the frame's " + std::to_string(open.variables) + " variable(s)");
        }
        m_record.frame = open.savedFrame;
        m_record.stack = open.savedStack;
        engine.frames.pop_back();
    };
    try {
        native();
    } catch (...) {
        end(false);  // the engine unwinds the frame's stack, as a script exception would
        throw;
    }
    end(true);
}

Value Machine::Inspect(const zkSlotRecord& slot)
{
    std::vector<const ObjectCell*> open;
    return m_impl->Inspect(slot, open);
}

// The slot comes back unrooted, as from NewString, so it must be stored where Collect looks before
// anything else allocates. Collection is held off during the building only.
zkSlotRecord Machine::Make(const Value& value)
{
    ++m_impl->allocationsWithoutCollection;
    zkSlotRecord slot = m_impl->Make(value);
    --m_impl->allocationsWithoutCollection;
    return slot;
}

const char* NameOf(EngineFunction function) { return kFunctionNames[static_cast<int>(function)]; }

unsigned long EngineCalls::Total() const
{
    unsigned long total = 0;
    for (unsigned long n : count) total += n;
    return total;
}

void Machine::CountCalls(bool on)
{
    // Switching on starts again from zero; switching off keeps the counts, so they can still be
    // read through Calls.
    m_impl->countingCalls = on;
    if (on) m_impl->calls = EngineCalls{};
}
const EngineCalls& Machine::Calls() const { return m_impl->calls; }

void Machine::Collect() { m_impl->Collect(); }
// With this on, a value that native code failed to root is gone at the very next allocation, and
// the next use of its slot aborts through the serial check.
void Machine::SetCollectOnEveryAllocation(bool on) { m_impl->collectOnEveryAllocation = on; }
// Counts cells not yet swept, reachable or not. A new machine already has two, the global object
// and the Array prototype.
std::size_t Machine::LiveValues() const { return m_impl->cells.size(); }
long Machine::RememberedCount() const { return static_cast<long>(m_impl->remembered.size()); }

}  // namespace Host

// --- the exported functions ----------------------------------------------------

using Host::Begin;
using Host::EngineFunction;
using Host::Target;

extern "C" {

void qwNull(zkMachineRecord* the, zkSlotRecord* slot)
{
    Begin(the, EngineFunction::qwNull);
    Target(slot, "qwNull") = Host::SlotOf(zkNullKind);
}

void qwInteger(zkMachineRecord* the, zkSlotRecord* slot, long value)
{
    Begin(the, EngineFunction::qwInteger);
    Target(slot, "qwInteger") = Host::IntegerSlot(value);
}

void qwNumber(zkMachineRecord* the, zkSlotRecord* slot, double value)
{
    Begin(the, EngineFunction::qwNumber);
    zkSlotRecord& target = Target(slot, "qwNumber");
    // Replaces the whole slot before the number is stored, so no serial of an earlier string or
    // object stays behind in the flag.
    target = Host::SlotOf(zkNumberKind);
    target.value.number = value;
}

void qwBoolean(zkMachineRecord* the, zkSlotRecord* slot, int value)
{
    Begin(the, EngineFunction::qwBoolean);
    zkSlotRecord& target = Target(slot, "qwBoolean");
    target = Host::SlotOf(zkBooleanKind);
    target.value.boolean = value != 0;
}

void qwString(zkMachineRecord* the, zkSlotRecord* slot, const char* text)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwString);
    zkSlotRecord& target = Target(slot, "qwString");
    if (!text) Host::Fail("qwString", "no text");
    std::string copy(text);          // the text may be an engine string that a collection frees
    target = Host::UndefinedSlot();  // whatever the slot held is no root any more
    target = engine.NewString(std::move(copy));
}

long qwToInteger(zkMachineRecord* the, zkSlotRecord* slot)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwToInteger);
    return engine.ToInteger(Target(slot, "qwToInteger"), "qwToInteger");
}

double qwToNumber(zkMachineRecord* the, zkSlotRecord* slot)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwToNumber);
    return engine.ToNumber(Target(slot, "qwToNumber"), "qwToNumber");
}

char qwToBoolean(zkMachineRecord* the, zkSlotRecord* slot)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwToBoolean);
    return engine.ToBoolean(Target(slot, "qwToBoolean"), "qwToBoolean") ? 1 : 0;
}

const char* qwToString(zkMachineRecord* the, zkSlotRecord* slot)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwToString);
    return engine.ToString(Target(slot, "qwToString"), "qwToString");
}

void qwVars(zkMachineRecord* the, long count)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwVars);
    if (engine.frames.empty()) Host::Fail("qwVars", "no native frame is open (run the code in Host::Machine::Call)");
    if (count < 0) Host::Fail("qwVars", "negative variable count " + std::to_string(count));
    // Variables must lie directly below the argument count, with nothing pushed between, because
    // Base computes their place from their number alone.
    if (the->stack != engine.Base())
        Host::Fail("qwVars",
                   "variables must be reserved before anything else is pushed (" +
                       std::to_string(engine.Base() - the->stack) + " slot(s) pushed)");
    Host::Engine::Frame& frame = engine.frames.back();
    // The count is the frame's total, not an addition: asking for 5 after 2 pushes three more, and
    // asking for fewer changes nothing.
    if (count > frame.variables) {
        engine.Room("qwVars", count - frame.variables);
        for (long i = frame.variables; i < count; ++i) *--the->stack = Host::UndefinedSlot();
        // Moves Base down with the new slots. Otherwise they would count as pushed operands, and
        // the call would end as unbalanced.
        frame.variables = count;
    }
}

long qwCheckVar(zkMachineRecord* the, long index)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwCheckVar);
    // Outside a native call there are no variables, so every index is refused.
    long count = engine.frames.empty() ? 0 : engine.frames.back().variables;
    if (index < 0 || index >= count)
        Host::Fail("qwCheckVar",
                   "variable " + std::to_string(index) + " out of range (the frame has " + std::to_string(count) + ")");
    return index;
}

void qwOverflow(zkMachineRecord* the, long minusCount, const char* file, long line)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwOverflow);
    // The count comes negated: -3 asks for room for three slots, and 0 always passes on an intact
    // stack.
    if (minusCount > 0) Host::Fail("qwOverflow", "expects minus the slot count, got " + std::to_string(minusCount));
    engine.Room("qwOverflow", -minusCount, file, line);
}

zkIndex qwID(zkMachineRecord* the, const char* name)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwID);
    if (!name) Host::Fail("qwID", "no name");
    return engine.Id(name);
}

// Expects the owner on top, the argument count below it and the arguments below that, and replaces
// them all with the new object. Everything is checked before the object is made.
void qwNewID(zkMachineRecord* the, zkIndex id)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwNewID, 2);
    Host::ObjectCell* owner = engine.Check(the->stack[0], "qwNewID");
    if (!owner) Host::Fail("qwNewID", std::string("the owner on top is ") + Host::KindName(the->stack[0].kind));
    engine.Check(the->stack[1], "qwNewID");
    if (the->stack[1].kind != zkIntegerKind)
        Host::Fail("qwNewID",
                   std::string("the argument count below the owner is ") + Host::KindName(the->stack[1].kind));
    long count = the->stack[1].value.integer;
    if (count < 0) Host::Fail("qwNewID", "negative argument count " + std::to_string(count));
    // The first check covered only the owner and the count. Now that the count is known, the
    // arguments themselves must also belong to this frame.
    engine.Need("qwNewID", 2 + count);
    std::string name = engine.NameOf(id, "qwNewID");
    zkSlotRecord function = engine.Get(owner, id);
    Host::ObjectCell* constructor = engine.Check(function, "qwNewID");
    if (!constructor || constructor->type != Host::ObjectType::Function)
        Host::Fail("qwNewID",
                   "no constructor \"" + name + "\" on the " +
                       (owner == engine.global ? "global object" : "owner object"));
    for (long i = 0; i < count; ++i) engine.Check(the->stack[2 + i], "qwNewID");

    // The arguments stay on the stack, and so rooted, until the object holds them.
    Host::ObjectCell* object = engine.NewObject(Host::ObjectType::Plain);
    // The constructor is still alive after the allocation, since the owner on the stack holds it
    // as a property.
    object->constructor = constructor->constructor;
    // The argument nearest the top, which was pushed last, becomes the first.
    object->arguments.assign(the->stack + 2, the->stack + 2 + count);
    // Stores each argument under its parameter's name. Parameters without an argument become
    // undefined, and surplus arguments appear in the arguments list only.
    for (std::size_t i = 0; i < constructor->parameters.size(); ++i)
        object->Put(constructor->parameters[i],
                    static_cast<long>(i) < count ? object->arguments[i] : Host::UndefinedSlot());
    // With two arguments four slots are in use; moving up by three leaves one, the last
    // argument's, which the object then overwrites.
    the->stack += 1 + count;
    the->stack[0] = engine.Reference(object);
}

void qwGetID(zkMachineRecord* the, zkIndex id)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwGetID, 1);
    // Called for its check alone: an identifier that qwID never made aborts even where the value
    // is no object and the result would be undefined anyway.
    engine.NameOf(id, "qwGetID");
    Host::ObjectCell* object = engine.Check(the->stack[0], "qwGetID");
    the->stack[0] = object ? engine.Get(object, id) : Host::UndefinedSlot();
}

void qwSetID(zkMachineRecord* the, zkIndex id)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwSetID, 2);
    engine.NameOf(id, "qwSetID");
    Host::ObjectCell* object = engine.Check(the->stack[0], "qwSetID");
    if (!object)
        Host::Fail("qwSetID",
                   "cannot set \"" + engine.NameOf(id, "qwSetID") + "\" on " + Host::KindName(the->stack[0].kind));
    // Checked before it is stored, so an invalid slot is reported here and not at some later
    // collection that finds it inside the object.
    engine.Check(the->stack[1], "qwSetID");
    engine.Set(object, id, the->stack[1], "qwSetID");
    ++the->stack;  // the value stays on top, for the caller to drop
}

void qwNewInstanceOf(zkMachineRecord* the)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwNewInstanceOf, 1);
    Host::ObjectCell* prototype = engine.Check(the->stack[0], "qwNewInstanceOf");
    if (!prototype)
        Host::Fail("qwNewInstanceOf", std::string("the prototype on top is ") + Host::KindName(the->stack[0].kind));
    // Only the prototype's type is used: the instance gets no link to it and no copy of its
    // properties. The prototype stays on the stack during the allocation and is replaced
    // afterwards.
    Host::ObjectCell* instance = engine.NewObject(
        prototype->type == Host::ObjectType::ArrayPrototype ? Host::ObjectType::Array : Host::ObjectType::Plain);
    the->stack[0] = engine.Reference(instance);
}

void qwRemember(zkMachineRecord* the, zkSlotRecord* slot)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwRemember);
    zkSlotRecord& target = Target(slot, "qwRemember");
    const zkSlotRecord* stack = engine.stackMemory.data();
    // Stack slots are roots already while they are in use, and their addresses are reused by later
    // pushes, so remembering one would keep alive whatever came to lie there.
    if (&target >= stack && &target < stack + engine.stackMemory.size())
        Host::Fail("qwRemember", "a stack slot cannot be remembered, only a slot of the caller's own");
    for (const zkSlotRecord* known : engine.remembered)
        if (known == &target) Host::Fail("qwRemember", "the slot is already remembered");
    engine.Check(target, "qwRemember");
    engine.remembered.push_back(&target);
}

void qwForget(zkMachineRecord* the, zkSlotRecord* slot)
{
    Host::Engine& engine = Begin(the, EngineFunction::qwForget);
    // Finds the slot by address without looking at its value, so slots may be forgotten in any
    // order and whatever they hold by then.
    for (auto it = engine.remembered.begin(); it != engine.remembered.end(); ++it) {
        if (*it == slot) {
            engine.remembered.erase(it);
            return;
        }
    }
    Host::Fail("qwForget", "the slot was not remembered");
}

}  // extern "C"
