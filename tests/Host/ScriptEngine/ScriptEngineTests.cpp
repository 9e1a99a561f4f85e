// Tests of the stand-in script engine: its stack discipline, the exported qw*
// functions as the message library drives them, and collection.
#include "ScriptEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

using Host::Machine;
using Host::Null;
using Host::Object;
using Host::Undefined;
using Host::Value;

// Builds the expected form of a script array. The isArray mark matters in comparisons, as an
// object that is no array can carry a length and indexed properties too.
Value Array(std::vector<Value> elements) { return Object{.isArray = true, .elements = std::move(elements)}; }

class ScriptEngineTest : public testing::Test {
protected:
    Machine machine;
    // Initialised from machine, so it must stay declared after it.
    zkMachineRecord* the = machine.the();

    // The pushed slot is a root, so the value survives a collection until it is popped.
    void Push(const Value& value) { zkPush(the, machine.Make(value)); }
    Value Pop()
    {
        // Once popped, the slot no longer protects its value, so nothing that could collect may
        // come between this and Inspect.
        zkSlotRecord slot = zkPop(the);
        return machine.Inspect(slot);
    }
    zkSlotRecord Integer(long value)
    {
        zkSlotRecord slot{};
        qwInteger(the, &slot, value);
        return slot;
    }
    // Reads a property as the library does: push the object, get, pop.
    Value Get(const zkSlotRecord& object, const char* name)
    {
        zkPush(the, object);
        // The property's value takes the object's place on top of the stack, so the single Pop
        // leaves the stack as it was.
        qwGetID(the, qwID(the, name));
        return Pop();
    }
    // Sets a property as the library does: push value, push object, set, drop one.
    void Set(const zkSlotRecord& object, zkIndex id, const zkSlotRecord& value)
    {
        // The order is fixed: qwSetID expects the object on top and the value below it. It removes
        // the object and leaves the value, which the last zkPop drops.
        zkPush(the, value);
        zkPush(the, object);
        qwSetID(the, id);
        (void)zkPop(the);
    }
};

TEST_F(ScriptEngineTest, MachineRecordHasGlobalObjectArrayPrototypeAndReservedSlots)
{
    // The stack grows downwards, from stackTop towards stackBottom; a machine made without a size
    // has 4096 slots.
    EXPECT_EQ(the->stackTop - the->stackBottom, 4096);
    // Ten slots, stackTop[-1] to stackTop[-10], are taken before anything is pushed. The loop
    // below finds the eight between the outermost two undefined.
    EXPECT_EQ(the->stack, the->stackTop - 10);
    EXPECT_EQ(zkGlobal(the).kind, zkReferenceKind);
    EXPECT_EQ(zkArrayPrototype(the).kind, zkReferenceKind);
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(the->stackTop[-i].kind, zkUndefinedKind) << i;
    EXPECT_EQ(the->scratch.kind, zkUndefinedKind);

    zkPush(the, zkArrayPrototype(the));
    // The prototype on top is replaced by the new array, so nothing else has to be popped.
    qwNewInstanceOf(the);
    EXPECT_EQ(machine.Inspect(*the->stack), Array({}));
    EXPECT_EQ(Get(zkPop(the), "length"), Value(0));
}

TEST_F(ScriptEngineTest, CallOpensFrameWhoseVariablesLieBelowItAndRestoresTheStack)
{
    zkSlotRecord* before = the->stack;
    machine.Call([&] {
        EXPECT_EQ(the->frame, before);
        EXPECT_EQ(the->stack, the->frame - 1);  // frame[-1] is reserved
        // The stack pointer stands at the last slot in use: one reserved slot and two variables
        // put it at frame - 3.
        qwVars(the, 2);
        EXPECT_EQ(the->stack, the->frame - 3);
        // The argument is the total, not an addition: three variables and the reserved slot give
        // frame - 4, where adding to the first two would give frame - 6.
        qwVars(the, 3);  // more variables, still nothing else pushed
        EXPECT_EQ(the->stack, the->frame - 4);
        // Variable i lies at frame[-2 - i], below the reserved slot, so a variable keeps its place
        // when more are asked for.
        EXPECT_EQ(&zkVar(the, 0), &the->frame[-2]);
        EXPECT_EQ(&zkVar(the, 2), &the->frame[-4]);
        EXPECT_EQ(machine.Inspect(zkVar(the, 2)), Value());
        EXPECT_EQ(qwCheckVar(the, 2), 2);

        // A nested call has its own frame and numbers its variables from 0 again; when it ends,
        // the outer frame and its three variables must be back.
        zkSlotRecord* outerFrame = the->frame;
        machine.Call([&] {
            qwVars(the, 1);
            zkVar(the, 0) = Integer(5);
        });
        EXPECT_EQ(the->frame, outerFrame);
        EXPECT_EQ(the->stack, the->frame - 4);
        Push(1);  // pushed slots may come and go above the variables
        (void)zkPop(the);
    });
    EXPECT_EQ(the->stack, before);
    EXPECT_EQ(the->frame, before);
}

TEST_F(ScriptEngineTest, ExceptionFromNativeCodeUnwindsTheFrameAndPropagates)
{
    zkSlotRecord* before = the->stack;
    // A slot left pushed at a normal end of Call aborts the process. When an exception passes
    // through, Call drops the variables and the string instead, and lets the exception go on.
    EXPECT_THROW(machine.Call([&] {
        qwVars(the, 2);
        Push("left over");
        throw std::runtime_error("getter failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(the->stack, before);
    machine.Call([&] { qwVars(the, 1); });  // the machine is still usable
}

// Builds a script object as the message library's conversion of a request does,
// then sets result properties on it as the conversion of a result does.
void BuildAsConversion(Machine& machine, zkSlotRecord& result)
{
    zkMachineRecord* the = machine.the();
    zkSlotRecord array{};
    machine.Call([&] {
        // An empty slot is pushed first and then written in place through the->stack, so the new
        // value is on the stack, and thus protected, from the moment it exists.
        zkPush(the, zkSlotRecord{});
        qwNull(the, the->stack);
        result = zkPop(the);

        // Allowed here although a slot was pushed before, because that slot has been popped again;
        // variables must be reserved while nothing else lies on the frame.
        qwVars(the, 3);
        zkPush(the, zkSlotRecord{});
        qwInteger(the, the->stack, 2);
        zkVar(the, 0) = zkPop(the);
        zkPush(the, zkSlotRecord{});
        // The text is UTF-8: the bytes c3 a9 are one letter.
        qwString(the, the->stack, "Caf\xc3\xa9");
        zkVar(the, 1) = zkPop(the);

        // The count is given as a negative number: -1 asks for room for one slot.
        qwOverflow(the, -1, nullptr, 0);
        zkPush(the, zkArrayPrototype(the));
        qwNewInstanceOf(the);
        array = zkPop(the);
        // From here the array is held only by a C++ variable, which a collection does not see.
        // Remembering its address makes it a root while later steps allocate.
        qwRemember(the, &array);
        auto set = [&](zkSlotRecord value, zkIndex id) {
            // Room for the value and the object, the two slots pushed next.
            qwOverflow(the, -2, nullptr, 0);
            zkPush(the, value);
            zkPush(the, array);
            qwSetID(the, id);
            (void)zkPop(the);
        };
        zkSlotRecord element{};
        qwInteger(the, &element, 2);
        set(element, qwID(the, "length"));
        // Elements 0 and 1 become 0.5 and 1.5. The index itself serves as the identifier, since
        // identifiers from 0 up are indices.
        for (long i = 0; i < 2; ++i) {
            zkPush(the, zkSlotRecord{});
            qwNumber(the, the->stack, 0.5 + static_cast<double>(i));
            set(zkPop(the), i);
        }
        zkVar(the, 2) = array;

        // Five slots: the three arguments, their count and the global object that owns the
        // constructor.
        qwOverflow(the, -(3 + 2), nullptr, 0);
        // Arguments are pushed last first, so that variable 0 ends up nearest the count and
        // becomes the first argument.
        for (long i = 2; i >= 0; --i) zkPush(the, zkVar(the, i));
        zkPush(the, zkSlotRecord{});
        qwInteger(the, the->stack, 3);
        zkPush(the, zkGlobal(the));
        // Takes the owner, the count and as many arguments as the count says, and leaves the new
        // object in their place.
        qwNewID(the, qwID(the, "Sample"));
        result = zkPop(the);
        // The new object is remembered before the array is forgotten, and no allocation lies
        // between the pop and this line, so neither is ever without a root when a collection could
        // run.
        qwRemember(the, &result);
        qwForget(the, &array);

        zkPush(the, zkSlotRecord{});
        qwInteger(the, the->stack, -5);
        zkPush(the, result);
        qwSetID(the, qwID(the, "Result"));
        EXPECT_EQ(machine.Inspect(*the->stack), Value(-5));  // the value stays for the caller to drop
        (void)zkPop(the);
        zkPush(the, zkSlotRecord{});
        qwString(the, the->stack, "ok");
        zkPush(the, result);
        qwSetID(the, qwID(the, "ResultString"));
        (void)zkPop(the);
        // Must come before the lambda returns, as Call aborts on slots that are still remembered.
        // Afterwards result is no root, so the caller has to read it before anything collects.
        qwForget(the, &result);
    });
}

TEST_F(ScriptEngineTest, NativeCodeBuildsObjectThroughConstructorAndProperties)
{
    // The second pass collects at each allocation, so a value that the conversion leaves without a
    // root at any step is lost and the test fails; the first pass could miss that.
    for (bool collectEveryTime : {false, true}) {
        SCOPED_TRACE(collectEveryTime);
        Machine fresh;
        fresh.DefineConstructor("Sample");
        fresh.SetCollectOnEveryAllocation(collectEveryTime);
        zkSlotRecord result{};
        BuildAsConversion(fresh, result);
        EXPECT_EQ(fresh.RememberedCount(), 0);
        Value expected = Object{.constructor = "Sample",
                                .arguments = {2, "Caf\xc3\xa9", Array({0.5, 1.5})},
                                .properties = {{"Result", -5}, {"ResultString", "ok"}}};
        EXPECT_EQ(fresh.Inspect(result), expected);
    }
}

TEST_F(ScriptEngineTest, ConstructorWithParameterNamesStoresArgumentsAsProperties)
{
    machine.DefineConstructor("Pair", {"msgType", "View", "Missing"});
    // Arguments go on last first, so 7 is the first argument and "v" the second.
    Push("v");
    Push(7);
    Push(2);  // count
    zkPush(the, zkGlobal(the));
    qwNewID(the, qwID(the, "Pair"));
    // The third name has no argument: it still becomes a property, with the value undefined, while
    // the argument list keeps only the two that were passed.
    Value expected = Object{.constructor = "Pair",
                            .arguments = {7, "v"},
                            .properties = {{"msgType", 7}, {"View", "v"}, {"Missing", Undefined{}}}};
    EXPECT_EQ(Pop(), expected);
    EXPECT_EQ(the->stack, the->stackTop - 10);
}

TEST_F(ScriptEngineTest, PropertiesKeepFirstSetOrderAndMissingOnesAreUndefined)
{
    zkSlotRecord object = machine.Make(Object{});
    zkPush(the, object);  // rooted for the test's length
    std::vector<std::pair<std::string, Value>> expected;
    for (long i = 0; i < 20; ++i) {  // enough to need the lookup table
        std::string name = "p" + std::to_string(i);
        Set(object, qwID(the, name.c_str()), Integer(i));
        expected.emplace_back(name, i);
    }
    // Setting an existing property changes its value but not its place: p3 stays fourth in the
    // expected list.
    Set(object, qwID(the, "p3"), Integer(33));
    expected[3].second = 33;
    Set(object, 4, Integer(4));  // an index on a plain object is a property "4"
    expected.emplace_back("4", 4);

    EXPECT_EQ(machine.Inspect(object), Value(Object{.properties = expected}));
    EXPECT_EQ(Get(object, "p19"), Value(19));
    EXPECT_EQ(Get(object, "4"), Value(4));
    EXPECT_EQ(Get(object, "absent"), Value());
    // Reading from a non-object gives undefined, whereas setting a property on one aborts.
    EXPECT_EQ(Get(machine.Make(Null{}), "p1"), Value());  // a property of a non-object
    (void)zkPop(the);
}

TEST_F(ScriptEngineTest, ArrayLengthFollowsElementsAndResizes)
{
    zkPush(the, zkArrayPrototype(the));
    qwNewInstanceOf(the);
    zkSlotRecord array = *the->stack;  // stays pushed, so rooted
    zkIndex length = qwID(the, "length");

    // Growing the length fills the new places with undefined.
    Set(array, length, Integer(2));
    EXPECT_EQ(machine.Inspect(array), Array({Undefined{}, Undefined{}}));
    Set(array, 0, Integer(10));
    // Index 4 lies past the length of 2, so the array grows to 5, and elements 1 to 3 stay
    // undefined.
    Set(array, 4, Integer(14));
    EXPECT_EQ(Get(array, "length"), Value(5));
    EXPECT_EQ(Get(array, "4"), Value(14));
    EXPECT_EQ(Get(array, "9"), Value());
    Set(array, qwID(the, "tag"), Integer(1));
    // Shortening drops elements 1 to 4 and leaves the named property tag alone.
    Set(array, length, Integer(1));
    Value expected = Object{.properties = {{"tag", 1}}, .isArray = true, .elements = {10}};
    EXPECT_EQ(machine.Inspect(array), expected);
    (void)zkPop(the);
}

TEST_F(ScriptEngineTest, PlainObjectsMayCarryAnyLengthAndIndexedElements)
{
    // Only arrays give length a meaning. On a plain object a negative, huge or textual length is
    // stored and read back like any other property.
    for (Value length : {Value(-1), Value(1e18), Value("2")}) {
        Value plain = Object{.properties = {{"length", length}, {"0", "a"}, {"1", "b"}}};
        zkSlotRecord object = machine.Make(plain);
        EXPECT_EQ(machine.Inspect(object), plain);
        EXPECT_EQ(Get(object, "length"), length);
        zkPush(the, object);
        // The index 1 finds the property made under the name "1": both are the same identifier.
        qwGetID(the, 1);
        EXPECT_EQ(Pop(), Value("b"));
    }
}

TEST_F(ScriptEngineTest, IdentifiersAreInternedNamesOrIndices)
{
    zkIndex a = qwID(the, "Alpha");
    // Names are negative and indices are not, so one number tells which of the two an identifier
    // is.
    EXPECT_LT(a, 0);
    EXPECT_EQ(qwID(the, "Alpha"), a);
    EXPECT_NE(qwID(the, "alpha"), a);
    EXPECT_EQ(qwID(the, "0"), 0);
    EXPECT_EQ(qwID(the, "12"), 12);
    // Only the usual spelling of a number is an index. Were "012" read as 12, two different
    // property names would fall together.
    EXPECT_LT(qwID(the, "012"), 0);
    EXPECT_LT(qwID(the, "-1"), 0);
}

TEST_F(ScriptEngineTest, ValueSettersWriteTheirSlot)
{
    zkSlotRecord slot{};
    // Any nonzero int counts as true, and it reads back as a plain boolean.
    qwBoolean(the, &slot, 5);
    EXPECT_EQ(machine.Inspect(slot), Value(true));
    qwNumber(the, &slot, -0.25);
    EXPECT_EQ(machine.Inspect(slot), Value(-0.25));
    qwInteger(the, &slot, std::numeric_limits<long>::min());
    EXPECT_EQ(machine.Inspect(slot), Value(std::numeric_limits<long>::min()));
    char text[] = "copied";
    qwString(the, &slot, text);
    // Overwrites the caller's buffer, with a text of the same length so that it fits. The slot
    // must still read "copied", which shows that qwString keeps its own copy.
    std::strcpy(text, "freed!");
    EXPECT_EQ(machine.Inspect(slot), Value("copied"));
    qwNull(the, &slot);
    EXPECT_EQ(machine.Inspect(slot), Value(Null{}));
}

TEST_F(ScriptEngineTest, CountsCallsOfEachFunctionOnlyWhileAsked)
{
    using F = Host::EngineFunction;
    // Makes four counted calls: two of qwInteger and one each of qwNewInstanceOf and qwToInteger.
    // The zk pushes and pops add nothing to the total.
    auto someCalls = [&] {
        zkSlotRecord slot{};
        qwInteger(the, &slot, 1);
        qwInteger(the, &slot, 2);
        zkPush(the, zkArrayPrototype(the));
        qwNewInstanceOf(the);
        (void)qwToInteger(the, the->stack);
        (void)zkPop(the);
    };
    someCalls();
    EXPECT_EQ(machine.Calls().Total(), 0ul) << "off when the machine is made";

    machine.CountCalls(true);
    someCalls();
    EXPECT_EQ(machine.Calls()[F::qwInteger], 2ul);
    EXPECT_EQ(machine.Calls()[F::qwNewInstanceOf], 1ul);
    EXPECT_EQ(machine.Calls()[F::qwToInteger], 1ul);
    EXPECT_EQ(machine.Calls().Total(), 4ul);
    EXPECT_STREQ(Host::NameOf(F::qwNewInstanceOf), "qwNewInstanceOf");
    EXPECT_STREQ(Host::NameOf(F::qwForget), "qwForget");

    // Switching off stops the counting and keeps the totals; only switching on again clears them.
    machine.CountCalls(false);
    someCalls();
    EXPECT_EQ(machine.Calls().Total(), 4ul) << "kept, not counting on";
    machine.CountCalls(true);
    EXPECT_EQ(machine.Calls().Total(), 0ul) << "starts again from zero";
}

// One value and what each of the four qwTo functions must make of it.
struct Conversion {
    Value value;
    long integer;
    double number;  // NaN when NaN is expected
    bool boolean;
    const char* text;
};

TEST_F(ScriptEngineTest, ConversionsOfEveryKind)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const long maxLong = std::numeric_limits<long>::max();
    const long minLong = std::numeric_limits<long>::min();
    // Integers are cut towards zero (-2.9 gives -2), NaN gives 0, and numbers out of range stop at
    // the limits of long (1e300 gives the largest). Text is a number only as a whole, apart from
    // surrounding spaces, so "12abc" is NaN. As a boolean, text is false only when empty, so "0"
    // is true although the number 0 is false.
    const Conversion cases[] = {
        {Undefined{}, 0, nan, false, "undefined"},
        {Null{}, 0, 0.0, false, "null"},
        {true, 1, 1.0, true, "true"},
        {false, 0, 0.0, false, "false"},
        {-7, -7, -7.0, true, "-7"},
        {0, 0, 0.0, false, "0"},
        {2.9, 2, 2.9, true, "2.9"},
        {-2.9, -2, -2.9, true, "-2.9"},
        {1.0, 1, 1.0, true, "1"},
        {nan, 0, nan, false, "NaN"},
        {1e300, maxLong, 1e300, true, "1e+300"},
        {-inf, minLong, -inf, true, "-Infinity"},
        {" 42 ", 42, 42.0, true, " 42 "},
        {"3.5e2", 350, 350.0, true, "3.5e2"},
        {"-0.75", 0, -0.75, true, "-0.75"},
        {"+8", 8, 8.0, true, "+8"},
        {"", 0, 0.0, false, ""},
        {"0", 0, 0.0, true, "0"},
        {"12abc", 0, nan, true, "12abc"},
        {"nan", 0, nan, true, "nan"},
        {"-Infinity", minLong, -inf, true, "-Infinity"},
        {"1e999", maxLong, inf, true, "1e999"},
        {Object{}, 0, nan, true, "[object Object]"},
        {Array({1}), 0, nan, true, "[object Array]"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(Host::ToString(c.value));
        // The slot is not rooted, which is enough here because no collection runs between these
        // conversions.
        zkSlotRecord slot = machine.Make(c.value);
        EXPECT_EQ(qwToInteger(the, &slot), c.integer);
        double number = qwToNumber(the, &slot);
        // NaN is unequal to itself, so EXPECT_EQ could never pass for it.
        if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(number)) << number;
        else EXPECT_EQ(number, c.number);
        EXPECT_EQ(qwToBoolean(the, &slot) != 0, c.boolean);
        EXPECT_STREQ(qwToString(the, &slot), c.text);
    }
}

TEST_F(ScriptEngineTest, MakeAndInspectRoundTripNestedValues)
{
    Value value =
        Object{.constructor = "Built",
               .arguments = {1, Null{}},
               .properties = {{"list", Array({"x", Array({}), Object{.properties = {{"k", false}}}})}, {"n", 0.5}}};
    EXPECT_EQ(machine.Inspect(machine.Make(value)), value);
}

TEST_F(ScriptEngineTest, CollectFreesUnreachableValuesAndKeepsRoots)
{
    // The machine holds values of its own from the start, so the counts are taken relative to
    // this.
    const std::size_t base = machine.LiveValues();
    machine.Make(Array({"a", "b"}));  // unreachable: array and two strings
    EXPECT_EQ(machine.LiveValues(), base + 3);
    machine.Collect();
    EXPECT_EQ(machine.LiveValues(), base);

    zkSlotRecord remembered = machine.Make(Array({"kept"}));
    qwRemember(the, &remembered);
    the->scratch = machine.Make("scratch");
    Push(Object{.properties = {{"s", "pushed"}}});
    machine.DefineConstructor("Kept");  // held by the global object
    machine.Collect();
    // Six values have a root: the remembered array and its string, the scratch string, the pushed
    // object and its string, and the constructor.
    EXPECT_EQ(machine.LiveValues(), base + 6);
    EXPECT_EQ(machine.Inspect(remembered), Array({"kept"}));
    EXPECT_EQ(machine.Inspect(the->scratch), Value("scratch"));
    EXPECT_EQ(Pop(), Value(Object{.properties = {{"s", "pushed"}}}));

    qwForget(the, &remembered);
    EXPECT_EQ(machine.RememberedCount(), 0);
    the->scratch = zkSlotRecord{};
    machine.Collect();
    // With the slot forgotten, the scratch slot cleared and the object popped, only the
    // constructor is left, held by the global object.
    EXPECT_EQ(machine.LiveValues(), base + 1);
}

TEST_F(ScriptEngineTest, ConstructedObjectKeepsItsArgumentsAlive)
{
    machine.DefineConstructor("Holder");
    Push(Array({"deep"}));
    Push(1);
    zkPush(the, zkGlobal(the));
    qwNewID(the, qwID(the, "Holder"));
    // The new object on the stack is the only root here, so the array and its string survive only
    // if the collection follows an object's arguments as well as its properties.
    machine.Collect();
    EXPECT_EQ(Pop(), Value(Object{.constructor = "Holder", .arguments = {Array({"deep"})}}));
}

// --- strictness ---------------------------------------------------------------

struct Abort {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and build their
    // state from the machine they are given.
    void (*run)(Machine&);
    // A regular expression matched against the error output, hence the escaped parentheses in the
    // table; part of the message is enough.
    const char* message;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const Abort& abort, std::ostream* out) { *out << abort.name; }

class ScriptEngineAbortTest : public testing::TestWithParam<Abort> {};

TEST_P(ScriptEngineAbortTest, AbortsLoudly)
{
    // The statement runs in a child process, so the abort does not end the test program. The
    // machine is made inside it, with 32 slots so that a few pushes are enough to fill the stack.
    EXPECT_DEATH(
        {
            Machine machine(32);
            GetParam().run(machine);
        },
        GetParam().message);
}

zkSlotRecord IntegerSlot(zkMachineRecord* the, long value)
{
    zkSlotRecord slot{};
    qwInteger(the, &slot, value);
    return slot;
}

const Abort kAborts[] = {
    {"VarsOutsideCall", [](Machine& m) { qwVars(m.the(), 1); }, "qwVars: no native frame is open"},
    {"VarsAfterPush",
     [](Machine& m) {
         m.Call([&] {
             // One pushed slot already lies where the first variable would go, so the reservation
             // has to be refused.
             zkPush(m.the(), IntegerSlot(m.the(), 1));
             qwVars(m.the(), 1);
         });
     },
     "qwVars: variables must be reserved before anything else is pushed \\(1 slot"},
    {"VarBeyondCount",
     [](Machine& m) {
         m.Call([&] {
             qwVars(m.the(), 2);
             zkVar(m.the(), 2);
         });
     },
     "qwCheckVar: variable 2 out of range \\(the frame has 2\\)"},
    {"NegativeVar",
     [](Machine& m) {
         m.Call([&] {
             qwVars(m.the(), 2);
             qwCheckVar(m.the(), -1);
         });
     },
     "qwCheckVar: variable -1 out of range"},
    {"OverflowAsked",  // 32 slots: 10 reserved, 1 for the frame, 21 free
     [](Machine& m) { m.Call([&] { qwOverflow(m.the(), -22, "conv.cpp", 12); }); },
     "qwOverflow: stack overflow: room for 22 slot\\(s\\) asked, 21 left \\(at conv.cpp:12\\)"},
    {"PushedPastBottom",
     [](Machine& m) {
         m.Call([&] {
             // The pushes themselves report nothing: 23 of them go into 21 free slots, and the
             // next qw function, here qwID, finds the overflow.
             for (int i = 0; i < 23; ++i) zkPush(m.the(), zkSlotRecord{});
             qwID(m.the(), "x");
         });
     },
     "qwID: stack overflow"},
    {"PoppedIntoVariables",
     [](Machine& m) {
         m.Call([&] {
             qwVars(m.the(), 1);
             (void)zkPop(m.the());
             // As with pushes, the pop that took the variable's slot goes unnoticed until an
             // engine function checks the stack.
             qwID(m.the(), "x");
         });
     },
     "qwID: stack underflow: 1 slot\\(s\\) popped more than pushed"},
    {"SetWithOneSlot",
     [](Machine& m) {
         zkPush(m.the(), zkGlobal(m.the()));
         // Only the object is pushed, without a value below it. No native call is open here, so
         // the check holds outside of one too.
         qwSetID(m.the(), qwID(m.the(), "x"));
     },
     "qwSetID: stack underflow: needs 2 pushed slot\\(s\\), the frame has 1"},
    {"LeftPushedAtEndOfCall",
     [](Machine& m) { m.Call([&] { zkPush(m.the(), zkSlotRecord{}); }); },
     "Call: unbalanced stack: 1 slot\\(s\\) left pushed"},
    {"PoppedAtEndOfCall", [](Machine& m) { m.Call([&] { (void)zkPop(m.the()); }); }, "Call: stack underflow"},
    {"RememberedAtEndOfCall",
     [](Machine& m) {
         // Static, so that the remembered address still refers to a living slot when Call makes
         // its check after the lambda has returned.
         static zkSlotRecord slot{};
         m.Call([&] { qwRemember(m.the(), &slot); });
     },
     "Call: 1 slot\\(s\\) still remembered at the end of the native call"},
    {"ForgetUnremembered",
     [](Machine& m) {
         zkSlotRecord slot{};
         qwForget(m.the(), &slot);
     },
     "qwForget: the slot was not remembered"},
    {"RememberTwice",
     [](Machine& m) {
         zkSlotRecord slot{};
         qwRemember(m.the(), &slot);
         qwRemember(m.the(), &slot);
     },
     "qwRemember: the slot is already remembered"},
    {"RememberStackSlot",
     [](Machine& m) { qwRemember(m.the(), &zkGlobal(m.the())); },
     "qwRemember: a stack slot cannot be remembered"},
    {"BadKind",
     [](Machine& m) {
         zkSlotRecord slot{};
         slot.kind = 42;
         qwToInteger(m.the(), &slot);
     },
     "qwToInteger: bad kind 42 in a slot"},
    {"UnknownConstructor",
     [](Machine& m) {
         zkPush(m.the(), IntegerSlot(m.the(), 0));
         zkPush(m.the(), zkGlobal(m.the()));
         qwNewID(m.the(), qwID(m.the(), "NoSuchTag"));
     },
     "qwNewID: no constructor \"NoSuchTag\" on the global object"},
    {"CountNotInteger",
     [](Machine& m) {
         m.DefineConstructor("Tag");
         // An undefined slot stands where the argument count belongs, directly below the owner.
         zkPush(m.the(), zkSlotRecord{});
         zkPush(m.the(), zkGlobal(m.the()));
         qwNewID(m.the(), qwID(m.the(), "Tag"));
     },
     "qwNewID: the argument count below the owner is undefined"},
    {"SetOnNonObject",
     [](Machine& m) {
         zkPush(m.the(), zkSlotRecord{});
         zkPush(m.the(), IntegerSlot(m.the(), 3));
         qwSetID(m.the(), qwID(m.the(), "Result"));
     },
     "qwSetID: cannot set \"Result\" on an integer"},
    {"NegativeArrayLength",
     [](Machine& m) {
         // The length value goes on first. The prototype pushed above it is then turned into the
         // array in place, which gives the order that qwSetID needs.
         zkPush(m.the(), IntegerSlot(m.the(), -1));
         zkPush(m.the(), zkArrayPrototype(m.the()));
         qwNewInstanceOf(m.the());
         qwSetID(m.the(), qwID(m.the(), "length"));
     },
     "qwSetID: invalid array length \\(an integer -1\\)"},
    {"UseAfterCollection",
     [](Machine& m) {
         zkSlotRecord unprotected{};
         qwString(m.the(), &unprotected, "lost");
         m.Collect();
         // The local slot was no root, so its string is gone, yet the slot still carries the
         // reference; the engine has to notice this instead of reading freed memory.
         qwToString(m.the(), &unprotected);
     },
     "qwToString: a slot refers to a value that was collected"},
    {"ForgottenProtectionWhenCollectingOnEveryAllocation",
     [](Machine& m) {
         m.SetCollectOnEveryAllocation(true);
         zkSlotRecord first{}, second{};
         qwString(m.the(), &first, "first");
         qwString(m.the(), &second, "second");  // collects first
         qwToString(m.the(), &first);
     },
     "qwToString: a slot refers to a value that was collected"},
    {"DanglingRoot",
     [](Machine& m) {
         zkSlotRecord unprotected = m.Make("gone");
         m.Collect();
         // Puts a reference that is already dead into a root. The next collection must stop at it
         // rather than follow it.
         m.the()->scratch = unprotected;
         m.Collect();
     },
     "Collect: the scratch slot refers to a value that was already collected"},
};

// The case's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Strictness, ScriptEngineAbortTest, testing::ValuesIn(kAborts),
                         [](const testing::TestParamInfo<Abort>& info) { return std::string(info.param.name); });

}  // namespace
