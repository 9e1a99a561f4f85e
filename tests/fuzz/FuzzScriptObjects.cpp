// Script objects into every message class that converts: the input picks a
// class and builds a script object of any properties and values, which a fresh
// message reads with ConvertFromNox.
//
// Whatever the object held, the conversions keep the engine's stack balanced
// and leave no slot remembered (the engine stops the run otherwise) and no
// value alive; the object the message converts to, read back into a fresh
// message, converts to the same object again (the script round trip is stable);
// the bag the message writes reads back into the same bag, leaving no task
// memory behind; and no text that a result read comes out empty.
//
// A request's object passes its fields as positional arguments, whose property
// names the class does not tell: each is learned from the input object itself,
// as the property whose removal changes that argument.
//
// Input: the class (2 bytes, little-endian, modulo the number of classes that
// convert); a byte whose low bit picks the thread's character set and whose
// next bit makes the engine collect at every allocation; "msgType" (a byte
// below 0xF0 picks one of the class's type numbers, else a value follows); then
// properties to the end, each a name (a name of the protocol, a field name
// that the class reads, any field name of the message sources, or any bytes)
// and a value. A property named "length"
// takes a small integer, so that no input asks for an array of millions.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "MessageClassList.h"
#include "MessageFuzzing.h"
#include "Messages/framework/TarselException.h"
#include "ScriptEngine.h"

using namespace MessageFuzzing;

namespace {

constexpr int kMaxDepth = 3;
constexpr std::size_t kMaxMembers = 16;  // properties of an object, elements of an array

using Properties = std::vector<std::pair<std::string, Host::Value>>;

const char* const kNames[] = {"msgType", "Result", "ResultString", "length", "0", "1"};

// The field names that the class of this input reads for its type, where known.
const std::vector<std::string>* g_classNames = nullptr;

std::string Text(Input& in, std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(in.Byte()));
    return text;
}

Host::Value Decode(Input& in, int depth);

void DecodeMember(Input& in, int depth, Properties& properties)
{
    // A name byte below 0x40 picks a name of the protocol, one below 0x80 a
    // field name that the class reads for its type (one more byte), one below
    // 0xC0 any field name (two more bytes), any other a name of its low 6 bits'
    // length.
    std::uint8_t b = in.Byte();
    std::string name;
    if (b < 0x40) name = kNames[b % std::size(kNames)];
    else if (b < 0x80 && g_classNames && !g_classNames->empty())
        name = (*g_classNames)[in.Byte() % g_classNames->size()];
    else if (b < 0xC0) name = ClassList::FieldNames()[in.Raw<std::uint16_t>() % ClassList::FieldNames().size()];
    else name = Text(in, b & 0x3F);
    Host::Value value =
        name == "length" ? Host::Value(static_cast<long>(static_cast<std::int8_t>(in.Byte()))) : Decode(in, depth + 1);
    for (const auto& [existing, ignored] : properties)
        if (existing == name) return;  // the first of a name counts
    properties.emplace_back(std::move(name), std::move(value));
}

Host::Value Decode(Input& in, int depth)
{
    switch (in.Byte() % 9) {
    case 0:
        return Host::Undefined{};
    case 1:
        return Host::Null{};
    case 2:
        return static_cast<bool>(in.Byte() & 1);
    case 3:
        return in.Raw<long>();
    case 4:
        return static_cast<long>(static_cast<std::int8_t>(in.Byte()));
    case 5:
        return in.Raw<double>();
    case 6:
        return Text(in, in.Byte() % 64);
    case 7: {
        Host::Object array{.isArray = true};
        if (depth < kMaxDepth)
            for (std::size_t n = in.Byte() % (kMaxMembers + 1); n > 0; --n)
                array.elements.push_back(Decode(in, depth + 1));
        return array;
    }
    default: {
        Host::Object object;
        if (depth < kMaxDepth)
            for (std::size_t n = in.Byte() % (kMaxMembers + 1); n > 0; --n) DecodeMember(in, depth, object.properties);
        return object;
    }
    }
}

// Values compared as the engine holds them, NaN equal to NaN.
bool Same(const Host::Value& a, const Host::Value& b)
{
    if (a.v.index() != b.v.index()) return false;
    if (const double* x = std::get_if<double>(&a.v)) {
        const double y = std::get<double>(b.v);
        return (std::isnan(*x) && std::isnan(y)) || *x == y;
    }
    const auto* x = std::get_if<Host::Object>(&a.v);
    if (!x) return a == b;
    const auto& y = std::get<Host::Object>(b.v);
    auto same = [](const std::vector<Host::Value>& p, const std::vector<Host::Value>& q) {
        if (p.size() != q.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (!Same(p[i], q[i])) return false;
        return true;
    };
    if (x->constructor != y.constructor || x->isArray != y.isArray || x->properties.size() != y.properties.size() ||
        !same(x->arguments, y.arguments) || !same(x->elements, y.elements))
        return false;
    for (std::size_t i = 0; i < x->properties.size(); ++i)
        if (x->properties[i].first != y.properties[i].first || !Same(x->properties[i].second, y.properties[i].second))
            return false;
    return true;
}

struct Engine {
    Host::Machine machine;
    std::size_t liveValues = 0;
    Engine()
    {
        for (const std::string& constructor : ClassList::Constructors()) machine.DefineConstructor(constructor);
        machine.Collect();
        liveValues = machine.LiveValues();
    }
};

// The classes whose messages convert to and from script objects.
const std::vector<const ClassList::Class*>& Converting()
{
    static const std::vector<const ClassList::Class*> classes = [] {
        std::vector<const ClassList::Class*> out;
        for (const ClassList::Class& c : ClassList::Classes())
            if (c.ops.toNox && c.ops.fromNox) out.push_back(&c);
        return out;
    }();
    return classes;
}

MessagePtr FromScript(Host::Machine& machine, const ClassList::Class& c, const Host::Value& object)
{
    MessagePtr m(c.ops.fresh());
    machine.Call([&] {
        // The object is held as a script's argument would be, for the engine's collections.
        zkSlotRecord argument = machine.Make(object);
        qwRemember(machine.the(), &argument);
        c.ops.fromNox(*m, machine.the(), argument);
        qwForget(machine.the(), &argument);
    });
    return m;
}

// What the message converts to; an exception of the library's counts as a
// refusal (a getter may refuse a type the conversion carries), and false is
// returned.
bool ToScript(Host::Machine& machine, const ClassList::Class& c, Tarsel::CTarselMessage& m, Host::Value& out)
{
    try {
        machine.Call([&] { out = machine.Inspect(c.ops.toNox(m, machine.the())); });
    } catch (CTarselException&) {
        return false;
    }
    return true;
}

// The field names that the class reads for the type, found by converting an
// object that holds every field name, each with its own index as text: a result
// sets what it read under the same names; a request passes it as arguments, in
// which a number or a text gives the index back (a boolean or a list does not).
const std::vector<std::string>& NamesRead(Host::Machine& machine, const ClassList::Class& c, long type)
{
    static std::map<std::pair<const ClassList::Class*, long>, std::vector<std::string>> known;
    auto [at, added] = known.try_emplace({&c, type});
    std::vector<std::string>& names = at->second;
    if (!added) return names;
    Host::Object probe;
    probe.properties.emplace_back("msgType", type);
    for (std::size_t i = 0; i < ClassList::FieldNames().size(); ++i)
        probe.properties.emplace_back(ClassList::FieldNames()[i], std::to_string(i));
    MessagePtr m = FromScript(machine, c, probe);
    Host::Value built;
    if (!ToScript(machine, c, *m, built) || !std::holds_alternative<Host::Object>(built.v)) return names;
    const auto& object = std::get<Host::Object>(built.v);
    for (const auto& [name, value] : object.properties) names.push_back(name);
    for (std::size_t k = 1; k < object.arguments.size(); ++k) {
        const Host::Value& v = object.arguments[k];
        double index = -1;
        if (const long* l = std::get_if<long>(&v.v)) index = static_cast<double>(*l);
        else if (const double* d = std::get_if<double>(&v.v)) index = *d;
        else if (const std::string* t = std::get_if<std::string>(&v.v)) index = std::atof(t->c_str());
        if (index >= 0 && index < static_cast<double>(ClassList::FieldNames().size()))
            names.push_back(ClassList::FieldNames()[static_cast<std::size_t>(index)]);
    }
    return names;
}

Host::Value Without(const Host::Object& object, std::size_t index)
{
    Host::Object less = object;
    less.properties.erase(less.properties.begin() + static_cast<std::ptrdiff_t>(index));
    return less;
}

// The object that reads back into what `built` was converted from: "msgType"
// from the constructor's argument, a result's properties as they are, and a
// request's arguments under the names learned from `input`.
Host::Value ReadBack(Host::Machine& machine, const ClassList::Class& c, const Host::Object& input,
                     const Host::Object& built, bool result)
{
    FUZZ_CHECK(!built.arguments.empty());
    Properties properties{{"msgType", built.arguments[0]}};
    if (result) {
        FUZZ_CHECK(built.arguments.size() == 1);
        for (const auto& p : built.properties) properties.push_back(p);
        return Host::Object{.properties = properties};
    }
    FUZZ_CHECK(built.properties.empty());
    for (std::size_t i = 0; i < input.properties.size(); ++i) {
        if (input.properties[i].first == "msgType") continue;
        MessagePtr probe = FromScript(machine, c, Without(input, i));
        Host::Value changed;
        if (!ToScript(machine, c, *probe, changed)) continue;
        const auto& other = std::get<Host::Object>(changed.v);
        FUZZ_CHECK(other.arguments.size() == built.arguments.size());
        std::size_t position = 0, differing = 0;
        for (std::size_t k = 1; k < built.arguments.size(); ++k)
            if (!Same(other.arguments[k], built.arguments[k])) {
                position = k;
                ++differing;
            }
        FUZZ_CHECK(differing <= 1);  // a property feeds one field
        if (differing) properties.emplace_back(input.properties[i].first, built.arguments[position]);
    }
    return Host::Object{.properties = properties};
}

// A text that has a first character: up to its first NUL, not empty.
bool HasText(const Host::Value& v)
{
    const std::string* text = std::get_if<std::string>(&v.v);
    return text && !text->empty() && (*text)[0] != '\0';
}

// No text is emptied by a byte it cannot convert: a result sets what it read
// under the same names, and each text it read with a first character comes back
// with one (a replacement at worst). A name given twice is left out, since which
// of the two the engine keeps is the engine's.
void ExpectNoTextEmptied(const Host::Object& input, const Host::Object& built)
{
    for (const auto& property : input.properties) {
        if (!HasText(property.second)) continue;
        const std::string& name = property.first;
        auto named = [&](const auto& p) { return p.first == name; };
        if (std::count_if(input.properties.begin(), input.properties.end(), named) != 1) continue;
        auto out = std::find_if(built.properties.begin(), built.properties.end(), named);
        if (out != built.properties.end() && std::holds_alternative<std::string>(out->second.v))
            FUZZ_CHECK(HasText(out->second));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine engine;
    Host::Machine& machine = engine.machine;
    const std::vector<const ClassList::Class*>& classes = Converting();
    FUZZ_CHECK(!classes.empty());
    Input in(data, size);
    const ClassList::Class& c = *classes[in.Raw<std::uint16_t>() % classes.size()];
    FuzzSupport::Subject() = c.name;
    const std::uint8_t flags = in.Byte();
    UseCharacterSet(flags & 1);

    Host::Object input;
    const std::uint8_t type = in.Byte();
    g_classNames = nullptr;
    if (type < 0xF0) {
        const long number = c.types[type % c.typeCount];
        input.properties.emplace_back("msgType", number);
        g_classNames = &NamesRead(machine, c, number);
    } else {
        input.properties.emplace_back("msgType", Decode(in, 1));
    }
    machine.SetCollectOnEveryAllocation(flags & 2);
    while (!in.Empty() && input.properties.size() < kMaxMembers) DecodeMember(in, 0, input.properties);

    const long liveBlocks = Platform::TaskMemory::LiveBlocks();
    MessagePtr first = FromScript(machine, c, input);
    Host::Value built;
    if (ToScript(machine, c, *first, built) && !std::holds_alternative<Host::Null>(built.v)) {
        const bool result = dynamic_cast<Tarsel::CTarselMessageResultTypes*>(first.get()) != nullptr;
        const auto& object = std::get<Host::Object>(built.v);
        if (result) ExpectNoTextEmptied(input, object);
        MessagePtr back = FromScript(machine, c, ReadBack(machine, c, input, object, result));
        Host::Value again;
        FUZZ_CHECK(ToScript(machine, c, *back, again));
        FUZZ_CHECK(Same(again, built));
    }

    // The bag of what the object gave reads back into the same bag.
    const std::vector<BagEntry> bag = BagOf(*first, c.name, true);
    if (auto* result = dynamic_cast<Tarsel::CTarselMessageResultTypes*>(first.get());
        result && !result->GetResultString().empty()) {
        // The result string is narrow text in the thread's code page: never emptied in the bag.
        FUZZ_CHECK(bag.size() >= 3 && bag[2].key == 2 && bag[2].values.size() == 1 && HasText(bag[2].values[0]));
    }
    {
        OwnedBag written;
        std::string name;
        first->GetMessageInfo(written.info, name);
        MessagePtr second(c.ops.fresh());
        FUZZ_CHECK(second->SetMessageInfo(written.info) == S_OK);
        FUZZ_CHECK(BagOf(*second, c.name, true) == bag);
    }
    FUZZ_CHECK(Platform::TaskMemory::LiveBlocks() == liveBlocks);

    machine.SetCollectOnEveryAllocation(false);
    machine.the()->scratch = zkSlotRecord{};  // the last property read; the engine's, not a value we hold
    machine.Collect();
    FUZZ_CHECK(machine.RememberedCount() == 0);
    FUZZ_CHECK(machine.LiveValues() == engine.liveValues);
    return 0;
}
