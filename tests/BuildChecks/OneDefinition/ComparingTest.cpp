// The reporter's words for the facts that a front end gives it: two copies
// of one definition that differ in one way each, and what the error and the
// note say of them. The expected words are the check's report as its users
// read it, written out here by hand.
#include "Comparing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two copies of one definition, the first in A.cpp's object and the other in
// B.cpp's, each at line 3 of H.h unless it says otherwise.
Copies Two(Copy first, Copy other)
{
    Copies link;
    // The order here fixes the indices below: object 0 is A.cpp and object 1 is B.cpp, which is
    // how the reporter gets from a copy to the source that it names.
    link.objects = {{"A.cpp"}, {"B.cpp"}};
    first.objects = {0};
    other.objects = {1};
    // Both parameters were taken by value, so filling in a place here leaves the caller's copies
    // as they were. A copy that already names a file keeps its place, which the test of two
    // separate places relies on.
    for (Copy* copy : {&first, &other}) {
        if (copy->place.file.empty()) {
            copy->place = {"H.h", 3};
        }
    }
    // Both copies go under one key, and that is what makes them copies of one definition. The key
    // is the same for every test and appears in none of the expected words: the name in a message
    // comes from the copy itself.
    link.definitions["c:@F@Key"] = {first, other};
    return link;
}

// What the reporter says of the link, a diagnostic a line.
std::vector<std::string> Said(const Copies& link)
{
    // With this root the expected places read just as the tests give them, such as `H.h:3`.
    Paths paths("/nonexistent/root");
    std::vector<std::string> said;
    // The diagnostics of all problems are joined into one list, so the bounds between problems and
    // each problem's advice are lost. A test that needs either calls JudgeCopies itself. An empty
    // list means that no diagnostic was given at all.
    for (const Problem& problem : JudgeCopies(link, paths).problems) {
        for (const Diagnostic& diagnostic : problem.diagnostics) {
            said.push_back(Formatted(diagnostic));
        }
    }
    return said;
}

// The detail is shared and const, so a Copy that is copied points to the same detail as its
// source. To vary it, a test must put a new detail in its place and cannot edit the old one.
std::shared_ptr<const Detail> With(Detail detail) { return std::make_shared<const Detail>(std::move(detail)); }

Copy Function(std::string name = "Helper(long)")
{
    // Only the kind, the name and the type are set. `type` and `written` start out equal, as for a
    // type spelt without a typedef; a test of types has to set both. Every other field keeps its
    // default until a test changes it, so the difference under test is the one that the test sets.
    Copy copy;
    copy.kind = Kind::Function;
    copy.name = std::move(name);
    copy.type = copy.written = "long (long)";
    return copy;
}

// Expect adds this to the end of each error, so the rows leave it out. The error for a declaration
// of another type ends in other words and does not use it.
constexpr const char* kKeeps = ": the linker keeps one definition for all";

// One pair of copies with the report expected of it. `first` becomes A.cpp's copy and `other`
// becomes B.cpp's, so swapping them swaps the two halves of the expected words. `what` only labels
// a failure, and is empty where the caller has already set a trace of its own.
struct Case {
    const char* what;
    Copy first, other;
    std::string error, note;  // the error after the place, and the note's text after "(included by B.cpp)"
};

// Requires exactly two lines, the error and then one note, both at H.h:3. A row therefore cannot
// use copies with places of their own, nor a pair that yields several notes or none; tests of
// those compare the list from Said directly.
void Expect(const Case& row)
{
    SCOPED_TRACE(row.what);
    // `row.error` and `row.note` each start right after the severity, so the note's text must
    // include its own "(included by B.cpp)". Only the error gets the common ending.
    const std::vector<std::string> expected = {
        "H.h:3: error: " + row.error + kKeeps,
        "H.h:3: note: " + row.note,
    };
    // EXPECT_EQ does not stop the test, so the rows after a failing one still run, and the trace
    // tells which row failed.
    EXPECT_EQ(Said(Two(row.first, row.other)), expected);
}

// Two copies of a class `Box` that differ in one of its digests, with the
// detail of each: the error says how (`how`), and the note says the first
// fact that differs (`said`).
void ExpectClass(std::uint64_t Copy::*digest, Detail first, Detail other, const std::string& how, const char* said)
{
    // The trace is the expected fact itself, since the label handed on to Expect below is empty.
    SCOPED_TRACE(said);
    Copy a, b;
    a.kind = b.kind = Kind::Class;
    a.name = b.name = "Box";
    // The pointer to member picks which digest differs, `parameters` or `layout`. The values 1 and
    // 2 need only be unequal: the digest makes the two copies differ, while the detail supplies
    // the words that say where.
    a.*digest = 1;
    b.*digest = 2;
    a.detail = With(std::move(first));
    b.detail = With(std::move(other));
    // `how` is used twice, since the error and the note describe the difference in the same
    // phrase. The kind Class puts the word "type" in front of the name.
    Expect(
        {"", a, b, "type `Box` is defined here (included by A.cpp) and " + how, how + " (included by B.cpp): " + said});
}

TEST(OneDefinitionComparing, EachWayOfDifferingIsSaidInItsWords)
{
    // Each pair below starts from the same Function() and then gets one difference. A change that
    // made a pair differ in two ways would leave it open which of them the report is about.
    Copy sized = Function(), sizedOther = Function();
    sized.size = 8;
    sizedOther.size = 4;
    Copy constant = Function("gCount"), plain = Function("gCount");
    constant.kind = plain.kind = Kind::Variable;
    // `type` and `written` change together here, so the note shows one spelling for each side:
    // `const int` here, `int` there.
    constant.type = constant.written = "const int";
    plain.type = plain.written = "int";
    Copy unsignedStatus = Function("gStatus"), signedStatus = Function("gStatus");
    // Both copies are written `Status` and only the type behind it differs. The written form alone
    // would read the same on both sides, so the note adds what it stands for: `Status` as
    // `unsigned int` here, as `int` there.
    unsignedStatus.written = signedStatus.written = "Status";
    unsignedStatus.type = "unsigned int";
    signedStatus.type = "int";
    Copy aligned16 = Function("gBuffer"), aligned64 = Function("gBuffer");
    aligned16.align = 16;
    aligned64.align = 64;
    Copy inlined = Function("gTable"), notInlined = Function("gTable");
    // The storage differs and the type does not. This row has a note of its own wording, "defined
    // otherwise", which also tells what follows from the difference.
    inlined.storage = Storage::Inline;
    notInlined.storage = Storage::Plain;
    Copy tokens1 = Function(), tokens2 = Function();
    tokens1.tokens = 1;
    tokens2.tokens = 2;
    tokens1.detail = With({.tokens = {{"long", {"H.h", 3}}, {"1", {"H.h", 4}}}});
    tokens2.detail = With({.tokens = {{"long", {"H.h", 3}}, {"2", {"H.h", 4}}}});
    // This starts as a copy of `tokens1`, its digest and shared detail included, so both have to
    // be replaced. With the digest left at 1 the two copies would count as having the same tokens.
    // The list ends after `long`, which the note puts as "nothing more".
    Copy shorter = tokens1;
    shorter.tokens = 3;
    shorter.detail = With({.tokens = {{"long", {"H.h", 3}}}});
    // A token `@2` stands for a parameter by its position, and the report says "the name of
    // parameter 2" in place of the raw text.
    Copy swapped = tokens1;
    swapped.tokens = 4;
    swapped.detail = With({.tokens = {{"long", {"H.h", 3}}, {"@2", {"H.h", 4}}}});
    Copy contracted = Function(), fused = Function();
    contracted.floatingPoint = {"contract(off)", "reassociate(on)"};
    // These reuse the tokens of the function pair, so the note is word for word the same as in the
    // row "a token". What changes is the error, which puts "concept" in front of the name;
    // functions and variables get their bare name.
    Copy concept1 = tokens1, concept2 = tokens2;
    concept1.kind = concept2.kind = Kind::Concept;
    concept1.name = concept2.name = "Small";
    Copy typed1 = Function("BoxBytes()"), typed2 = Function("BoxBytes()");
    // As with tokens, the digest tells that the lists differ and the detail tells where. The first
    // two types agree, so the note names the third, `Box<int>` against `Box<double>`.
    typed1.types = 1;
    typed2.types = 2;
    typed1.detail = With({.types = {"long", "unsigned long", "Box<double>"}});
    typed2.detail = With({.types = {"long", "unsigned long", "Box<int>"}});

    // Two orders of speaking occur in the notes. Those with "here" and "there" give the first copy
    // and then the other; those with "where the first has" start with the other copy.
    const Case cases[] = {
        {"sizes",
         sized,
         sizedOther,
         "`Helper(long)` is defined here (included by A.cpp) with 8 bytes, and with "
         "other sizes",
         "with 4 bytes (included by B.cpp)"},
        {"types as written",
         constant,
         plain,
         "`gCount` is defined here (included by A.cpp) and with another type",
         "with another type (included by B.cpp): `const int` here, `int` there"},
        {"types through one typedef",
         unsignedStatus,
         signedStatus,
         "`gStatus` is defined here (included by A.cpp) and with another type",
         "with another type (included by B.cpp): `Status` as `unsigned int` here, as `int` there"},
        {"alignments",
         aligned16,
         aligned64,
         "`gBuffer` is defined here (included by A.cpp) and with another alignment",
         "with another alignment (included by B.cpp): aligned to 16 here, to 64 there"},
        {"inline and not",
         inlined,
         notInlined,
         "`gTable` is defined here (included by A.cpp) and without `inline` in one source",
         "defined otherwise (included by B.cpp): inline here, without `inline` there, so that each source's "
         "initialiser runs on the one variable"},
        {"a token",
         tokens1,
         tokens2,
         "`Helper(long)` is defined here (included by A.cpp) and with other tokens",
         "with other tokens (included by B.cpp): the token `2` at H.h:4, where the first has the token `1` at H.h:4"},
        {"fewer tokens",
         tokens1,
         shorter,
         "`Helper(long)` is defined here (included by A.cpp) and with other tokens",
         "with other tokens (included by B.cpp): nothing more, where the first has the token `1` at H.h:4"},
        {"a parameter's name, by its place in the list",
         tokens1,
         swapped,
         "`Helper(long)` is defined here (included by A.cpp) and with other tokens",
         "with other tokens (included by B.cpp): the name of parameter 2 at H.h:4, where the first has the token "
         "`1` at H.h:4"},
        {"floating-point pragmas",
         fused,
         contracted,
         "`Helper(long)` is defined here (included by A.cpp) and under other floating-point pragmas",
         "under other floating-point pragmas (included by B.cpp): none here, `contract(off)`, `reassociate(on)` "
         "there"},
        {"a concept",
         concept1,
         concept2,
         "concept `Small` is defined here (included by A.cpp) and with other tokens",
         "with other tokens (included by B.cpp): the token `2` at H.h:4, where the first has the token `1` at H.h:4"},
        {"a type that it names",
         typed1,
         typed2,
         "`BoxBytes()` is defined here (included by A.cpp) and names other types",
         "naming other types (included by B.cpp): the type `Box<int>`, where the first has the type `Box<double>`"},
    };
    for (const Case& row : cases) {
        Expect(row);
    }
}

TEST(OneDefinitionComparing, EachTemplateParameterIsSaidInItsWords)
{
    // Only the fact that differs is held here; ExpectClass builds the rest of the report around
    // it.
    struct Row {
        TemplateParameter first, other;
        const char* said;  // other's, then first's
    };
    // The number said comes from `index`, not from the position in the list: the last row's
    // parameter is alone in its list and is still "parameter 3". Where `.parameter` is left out,
    // the words expected are those of a type parameter. A parameter without a name is said by its
    // number alone, as in "parameter 1, a pack of templates".
    const Row rows[] = {
        {{.index = 1, .name = "A", .defaultTo = "double"},
         {.index = 1, .name = "A", .defaultTo = "int"},
         "parameter 1 `A`, a type defaulting to `int`, where the first has parameter 1 `A`, a type defaulting to "
         "`double`"},
        {{.index = 2, .parameter = Parameter::Value, .name = "N", .type = "int", .defaultTo = "4"},
         {.index = 2, .parameter = Parameter::Type, .name = "N"},
         "parameter 2 `N`, a type, where the first has parameter 2 `N`, a value of type `int` defaulting to `4`"},
        {{.index = 1, .parameter = Parameter::Template, .name = "Box"},
         {.index = 1, .parameter = Parameter::Template, .pack = true},
         "parameter 1, a pack of templates, where the first has parameter 1 `Box`, a template"},
        {{.index = 3, .parameter = Parameter::Value, .name = "Ns", .pack = true, .type = "long"},
         {.index = 3, .name = "Ts", .pack = true},
         "parameter 3 `Ts`, a pack of types, where the first has parameter 3 `Ns`, a pack of values of type "
         "`long`"},
    };
    for (const Row& row : rows) {
        // Each list holds a single parameter, so that one is bound to be the first that differs.
        ExpectClass(&Copy::parameters,
                    {.parameters = {row.first}},
                    {.parameters = {row.other}},
                    "with other template parameters",
                    row.said);
    }
}

TEST(OneDefinitionComparing, PlacesNameTheSourcesThatBringThem)
{
    // The two copies are equal in all but their places, so the separate places alone have to bring
    // about the report.
    Copy first = Function(), other = Function();
    // Two() leaves these places alone because their files are not empty. Each definition stands in
    // the source itself, not in a header, so the words are "in A.cpp" and "in B.cpp" where other
    // tests have "included by".
    first.place = {"A.cpp", 3};
    other.place = {"B.cpp", 3};
    // The error counts the other places, one here, and the note stands at the second copy's own
    // place. That is why this list is written out and not left to Expect, which puts both lines at
    // H.h:3.
    const std::vector<std::string> expected = {
        std::string("A.cpp:3: error: `Helper(long)` is defined here (in A.cpp) and at 1 other place") + kKeeps,
        "B.cpp:3: note: defined here too (in B.cpp)",
    };
    EXPECT_EQ(Said(Two(first, other)), expected);
}

TEST(OneDefinitionComparing, EachPartOfALayoutIsSaidInItsWords)
{
    struct Row {
        LayoutPart first, other;
        const char* said;  // other's, then first's
    };
    // The unit of `offset` depends on the part: bytes for a base or a member, bits for a
    // bit-field. In the last row both copies have the same name, type and offset 0, and the
    // bit-field is as wide as 64 bits, yet it must still be told apart: "of 64 bits at bit 0"
    // against "at byte 0".
    const Row rows[] = {
        {{.part = Part::Size, .size = 8, .align = 4},
         {.part = Part::Size, .size = 5, .align = 1},
         "a size of 5 bytes, aligned to 1, where the first has a size of 8 bytes, aligned to 4"},
        {{.part = Part::Base, .type = "Base", .offset = 0},
         {.part = Part::Base, .type = "Other", .offset = 8},
         "base `Other` at byte 8, where the first has base `Base` at byte 0"},
        {{.part = Part::Member, .name = "value", .type = "int", .offset = 1},
         {.part = Part::Member, .name = "value", .type = "int", .offset = 4},
         "member `value` of type `int` at byte 4, where the first has member `value` of type `int` at byte 1"},
        {{.part = Part::BitField, .name = "wide", .type = "unsigned int", .offset = 0, .width = 3},
         {.part = Part::BitField, .name = "wide", .type = "unsigned int", .offset = 0, .width = 5},
         "member `wide` of type `unsigned int` of 5 bits at bit 0, where the first has member `wide` of type "
         "`unsigned int` of 3 bits at bit 0"},
        {{.part = Part::Member, .name = "first", .type = "long", .offset = 0},
         {.part = Part::BitField, .name = "first", .type = "long", .offset = 0, .width = 64},
         "member `first` of type `long` of 64 bits at bit 0, where the first has member `first` of type `long` at "
         "byte 0"},
    };
    for (const Row& row : rows) {
        // Whichever part differs, size, base or member, the error has the one phrase "with other
        // members"; only the note tells them apart.
        ExpectClass(&Copy::layout, {.layout = {row.first}}, {.layout = {row.other}}, "with other members", row.said);
    }
}

TEST(OneDefinitionComparing, AnEnumerationDiffersInItsEnumerators)
{
    Copy first, other;
    first.kind = other.kind = Kind::Enumeration;
    first.name = other.name = "Level";
    // An enumeration keeps its enumerators under the same `layout` digest as a class keeps its
    // members. The kind decides the words, "other enumerators" in place of "other members".
    first.layout = 1;
    other.layout = 2;
    // Both copies begin with this part, so in the first check the report has to pass over it and
    // name the enumerator `High`. Values are held as text, and a negative one is printed as it
    // stands.
    const LayoutPart underlying{.part = Part::Underlying, .type = "int"};
    first.detail = With({.layout = {underlying, {.part = Part::Enumerator, .name = "High", .value = "5"}}});
    other.detail = With({.layout = {underlying, {.part = Part::Enumerator, .name = "High", .value = "-9"}}});
    Expect({"",
            first,
            other,
            "type `Level` is defined here (included by A.cpp) and with other enumerators",
            "with other enumerators (included by B.cpp): enumerator `High` of value -9, where the first has "
            "enumerator `High` of value 5"});
    // The digests are still 1 and 2 from above, so only the details are replaced. Now the
    // underlying type is the only part and the only difference. The error still speaks of
    // enumerators, and the note names the underlying type.
    first.detail = With({.layout = {{.part = Part::Underlying, .type = "unsigned char"}}});
    other.detail = With({.layout = {underlying}});
    Expect({"",
            first,
            other,
            "type `Level` is defined here (included by A.cpp) and with other enumerators",
            "with other enumerators (included by B.cpp): underlying type `int`, where the first has underlying type "
            "`unsigned char`"});
}

TEST(OneDefinitionComparing, WhatACopyRefersToIsSaidInItsWords)
{
    // This reference has two roles: it is one side of some rows, and it also stands first in both
    // copies' lists in the loop below.
    const Reference stop{
        .refers = Refers::Shared, .use = Use::Calls, .name = "Stop(const char *)", .meaning = "c:@F@Stop"};
    // Each variant is copied from its base and changes one aspect, so whatever the note says about
    // a pair must come from that aspect.
    Reference stopNoReturn = stop;
    stopNoReturn.declared = {{.said = Said::NoReturn}};
    Reference stopEverything = stop;
    // Three facts in one declaration, to be listed in this order with commas between them. The
    // default argument is said with its number and value: "argument 2 defaulting to `3`".
    stopEverything.declared = {{.said = Said::NoReturn},
                               {.said = Said::NoExcept},
                               {.said = Said::DefaultArgument, .argument = 2, .value = "3"}};
    // Two instances whose names read alike, and one function called by one
    // copy whose address the other takes: said whole, never an empty note.
    const Reference boxDouble{
        .refers = Refers::Shared, .use = Use::Calls, .name = "Box<>::Box()", .meaning = "c:@S@Box>#d@F@Box#"};
    // The names are equal and only the keys differ, `#d` against `#I`, so the note has to quote
    // the keys for the reader to see a difference.
    Reference boxInt = boxDouble;
    boxInt.meaning = "c:@S@Box>#I@F@Box#";
    Reference boxAddress = boxDouble;
    // Here even the key is the same, and only the verb tells the two apart: "takes the address of"
    // against "calls".
    boxAddress.use = Use::TakesAddress;
    const Reference wide{.refers = Refers::Shared, .use = Use::Calls, .name = "Wide()", .meaning = "c:@F@Wide#"};
    Reference wideLong = wide, wideInt = wide, wideConst = wide;
    wideLong.declared = {{.said = Said::Type, .value = "long long ()"}};
    wideInt.declared = {{.said = Said::Type, .value = "int ()"}};
    // Its type equals that of `wideLong`. Paired with it, the note must mention the attribute and
    // leave the type out, while `wideLong` against `wideInt` must state both types.
    wideConst.declared = {{.said = Said::Attribute, .value = "__attribute__((const))"},
                          {.said = Said::Type, .value = "long long ()"}};
    // For a variable the words follow the same pattern as for a function: the bare name, then
    // "declared" and what was declared of it.
    const Reference count{
        .refers = Refers::Shared, .entity = Entity::Variable, .name = "gCount", .meaning = "c:@gCount"};
    Reference countPerThread = count;
    countPerThread.declared = {{.said = Said::ThreadLocal}};
    struct Row {
        Reference first, other;
        const char* said;  // other's, then first's
    };
    // `meaning` is read according to `refers` and `entity`: a value for a constant or an
    // enumerator, a type for a typedef or an alias, the deduced type for a class template's
    // guides, and a key for a shared entity. The key is quoted only where the declarations show no
    // difference: `Stop` with and without `[[noreturn]]` is said without it.
    const Row rows[] = {
        {boxDouble,
         boxInt,
         "calls `Box<>::Box()` (by its key `c:@S@Box>#I@F@Box#`), where the first calls `Box<>::Box()` (by its key "
         "`c:@S@Box>#d@F@Box#`)"},
        {boxDouble,
         boxAddress,
         "takes the address of `Box<>::Box()` (by its key `c:@S@Box>#d@F@Box#`), where the first calls "
         "`Box<>::Box()` (by its key `c:@S@Box>#d@F@Box#`)"},
        {{.refers = Refers::Value, .name = "kLimit", .meaning = "10"},
         {.refers = Refers::Value, .name = "kLimit", .meaning = "20"},
         "`kLimit` of value 20, where the first has `kLimit` of value 10"},
        {{.refers = Refers::Means, .entity = Entity::Typedef, .name = "Status", .meaning = "unsigned int"},
         {.refers = Refers::Means, .entity = Entity::Typedef, .name = "Status", .meaning = "int"},
         "the typedef `Status` naming `int`, where the first has the typedef `Status` naming `unsigned int`"},
        {{.refers = Refers::Means, .entity = Entity::Alias, .name = "Wide<long>", .meaning = "unsigned int"},
         {.refers = Refers::Means, .entity = Entity::Alias, .name = "Wide<long>", .meaning = "int"},
         "the alias `Wide<long>` naming `int`, where the first has the alias `Wide<long>` naming `unsigned int`"},
        {{.refers = Refers::Means, .entity = Entity::Enumerator, .name = "kLimit", .meaning = "4"},
         {.refers = Refers::Means, .entity = Entity::Enumerator, .name = "kLimit", .meaning = "8"},
         "the enumerator `kLimit` of value 8, where the first has the enumerator `kLimit` of value 4"},
        {stopNoReturn, stop, "`Stop(const char *)`, where the first has `Stop(const char *)` declared `[[noreturn]]`"},
        {stop,
         stopEverything,
         "`Stop(const char *)` declared `[[noreturn]]`, `noexcept`, argument 2 defaulting to `3`, where the first "
         "has `Stop(const char *)`"},
        {{.refers = Refers::Means, .entity = Entity::ClassTemplate, .name = "Guided", .meaning = "Guided<double>"},
         {.refers = Refers::Means, .entity = Entity::ClassTemplate, .name = "Guided", .meaning = "Guided<char>"},
         "the class template `Guided` deduced by its guides as `Guided<char>`, where the first has the class "
         "template `Guided` deduced by its guides as `Guided<double>`"},
        // (The type that a declaration gives a callee is said where it is
        // what differs.)
        {wideLong, wideInt, "`Wide()` of type `int ()`, where the first has `Wide()` of type `long long ()`"},
        {wideConst, wideLong, "`Wide()`, where the first has `Wide()` declared `__attribute__((const))`"},
        {count, countPerThread, "`gCount` declared `thread_local`, where the first has `gCount`"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.said);
        Copy first = Function(), other = Function();
        // The `shared` digest is set for every row, also for those whose references are values,
        // typedefs or enumerators, so one digest brings all these kinds to the note.
        first.shared = 1;
        other.shared = 2;
        // An equal reference leads both lists, so the note must skip it and describe the second.
        // If it named the first entry without comparing, every row would speak of `Stop(const char
        // *)`.
        first.detail = With({.references = {stop, row.first}});
        other.detail = With({.references = {stop, row.other}});
        Expect({"",
                first,
                other,
                "`Helper(long)` is defined here (included by A.cpp) and refers to other entities",
                std::string("referring to other entities (included by B.cpp): ") + row.said});
    }
}

TEST(OneDefinitionComparing, ADeclarationOfAnotherTypeThanItsDefinitionIsNamed)
{
    // The definition in A.cpp's object; a declaration in B.cpp's, at B.cpp:7.
    struct Row {
        // `defined` is the type of the one definition, and `declared` is the type that the other
        // source was told.
        const char *defined, *declared;
        // `anyBound` marks a declaration whose outermost array bound was left open, and `same`
        // tells whether silence is expected.
        bool anyBound, same;
    };
    // An open bound excuses the outermost dimension alone. `long[2][3]` matches `long[][3]`, but
    // not `long[][4]`, whose inner bound is 4 against 3, and `long[4]` does not match `int[]`,
    // whose element differs. The last row has the same spellings as the fifth, but with `anyBound`
    // false they clash: the flag decides, not the empty brackets.
    const Row rows[] = {
        {"int", "int", false, true},
        {"int", "long", false, false},
        {"long long ()", "int ()", false, false},
        {"long (long, long) __attribute__((ms_abi))", "long (long, long)", false, false},
        // An array declared without its bound takes its definition's.
        {"long[4]", "long[]", true, true},
        {"long[2][3]", "long[][3]", true, true},
        {"long[4]", "int[]", true, false},
        {"long[2][3]", "long[][4]", true, false},
        {"long[4]", "long[]", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.defined) + " declared " + row.declared);
        // The link is built by hand because Two() always makes two definitions, and here there
        // must be one definition and one declaration.
        Copies link;
        link.objects = {{"A.cpp"}, {"B.cpp"}};
        Copy definition = Function("gCount");
        definition.objects = {0};
        definition.type = row.defined;
        definition.place = {"A.cpp", 3};
        link.definitions["c:@gCount"] = {definition};
        // The declaration is tied to the definition by having the same key in the other map. Its
        // object 1 is B.cpp, which the note names as the source.
        link.declarations["c:@gCount"] = {
            {.object = 1, .name = "gCount", .place = {"B.cpp", 7}, .type = row.declared, .anyBound = row.anyBound}};
        // A matching pair expects an empty list, so a stray diagnostic fails the row. In the note
        // "here" is the declaration's type, since the note stands at the declaration, and the
        // definition's type comes second.
        const std::vector<std::string> expected =
            row.same
                ? std::vector<std::string>{}
                : std::vector<std::string>{
                      "A.cpp:3: error: `gCount` is defined here (in A.cpp) with type `" + std::string(row.defined) +
                          "`, and declared with another type: every caller binds to the "
                          "one definition",
                      "B.cpp:7: note: declared with another type (in B.cpp): `" + std::string(row.declared) +
                          "` here, `" + row.defined + "` where it is defined"};
        EXPECT_EQ(Said(link), expected);
    }
}

TEST(OneDefinitionComparing, ATokenOfAMacrosExpansionIsSaidByTheMacro)
{
    // `assert(v)` at line 4, under NDEBUG in A.cpp: `( static_cast < void`
    // there, `( static_cast < bool` here; a macro at line 5 that A.cpp
    // defines as a pragma and B.cpp as nothing.
    const std::vector<Token> before = {{"{", {"H.h", 3}}, {"(", {"H.h", 4}}, {"static_cast", {"H.h", 4}}};
    // Returns a new list each time, with the three shared tokens at indices 0 to 2 and the row's
    // own from index 3 on. The `first` of each expansion below counts from the start of this whole
    // list, so adding a token to `before` would shift them all.
    const auto tokens = [&](std::vector<Token> more) {
        std::vector<Token> all = before;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The range covers indices 1 to 5: `(`, `static_cast`, `<`, then `void` or `bool`, then `>`.
    // The token that differs is at index 4, inside the range, so it is said as part of the macro
    // `assert`.
    const Expansion assertion{.macro = "assert", .first = 1, .count = 5, .place = {"H.h", 4}};
    struct Row {
        const char* what;
        Detail first, other;
        const char* said;  // other's, then first's
    };
    const Row rows[] = {
        {"one macro, expanded otherwise",
         {.tokens = tokens({{"<", {"H.h", 4}}, {"void", {"H.h", 4}}, {">", {"H.h", 4}}}), .expansions = {assertion}},
         {.tokens = tokens({{"<", {"H.h", 4}}, {"bool", {"H.h", 4}}, {">", {"H.h", 4}}}), .expansions = {assertion}},
         "the macro `assert` at H.h:4 expands to other tokens: the token `bool`, where the first has the token "
         "`void`"},
        {"one macro, expanded to nothing in one copy",
         {.tokens = tokens({{"#pragma clang fp contract(off)", {"H.h", 5}}, {"return", {"H.h", 6}}}),
          .expansions = {{.macro = "CONTRACT", .first = 3, .count = 1, .place = {"H.h", 5}}}},
         {.tokens = tokens({{"return", {"H.h", 6}}}),
          .expansions = {{.macro = "CONTRACT", .first = 3, .count = 0, .place = {"H.h", 5}}}},
         "the macro `CONTRACT` at H.h:5 expands to other tokens: nothing more, where the first has the token "
         "`#pragma clang fp contract(off)`"},
        {"a macro in one copy, the definition's own token in the other",
         {.tokens = tokens({{"3", {"H.h", 5}}}),
          .expansions = {{.macro = "FACTOR", .first = 3, .count = 1, .place = {"H.h", 5}}}},
         {.tokens = tokens({{"kFactor", {"H.h", 5}}})},
         "the token `kFactor` at H.h:5, where the first has the token `3` of the macro `FACTOR` at H.h:5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Copy first = Function(), other = Function();
        // Unequal digests are what make the report look at the tokens; the details then supply the
        // token and the macro that it came from.
        first.tokens = 1;
        other.tokens = 2;
        first.detail = With(row.first);
        other.detail = With(row.other);
        Expect({"",
                first,
                other,
                "`Helper(long)` is defined here (included by A.cpp) and with other tokens",
                std::string("with other tokens (included by B.cpp): ") + row.said});
    }
}

TEST(OneDefinitionComparing, TokensSpeltOtherwiseThatMeanTheSameAreOne)
{
    // Tokens that differ, of one meaning: no clash; of another, the clash.
    Copy first = Function(), other = Function();
    // The token digests stay unequal through the whole test, so whether there is a clash is
    // settled by `meaning` alone.
    first.tokens = 1;
    other.tokens = 2;
    first.meaning = other.meaning = 7;
    EXPECT_TRUE(Said(Two(first, other)).empty());
    other.meaning = 8;
    // Two lines are an error and its note. These copies have no detail, so only the number of
    // lines is checked and not the words.
    EXPECT_EQ(Said(Two(first, other)).size(), 2u);
    // (A copy without a meaning's digest, a specialisation's, by its tokens.)
    first.meaning = other.meaning = 0;
    // The two meanings are equal again, but 0 stands for no digest, so the equality must not
    // silence the clash as the equal 7 did above.
    EXPECT_EQ(Said(Two(first, other)).size(), 2u);
}

TEST(OneDefinitionComparing, TheNoteNamesTheFirstTokenThatDiffersInMoreThanItsSpelling)
{
    // Each copy's tokens, at line 4, after `return (` at line 3; the real
    // difference is the last token, `1` against `2`, unless said otherwise.
    struct Row {
        const char* what;
        // The lists may differ in length, since one token in a copy can match two in the other, as
        // a string does its two joined pieces.
        std::vector<const char*> first, other;
        const char* said;  // other's, then first's
    };
    // The answer for every row whose earlier tokens only look different. Getting it means that the
    // comparison went past them all and stopped at the last token.
    const char* const kReal = "the token `2` at H.h:4, where the first has the token `1` at H.h:4";
    // Equal pairs are equal by value and type: `010` is octal 8, `0b1'0` is 2, `0x1.4p1F` is 1.25
    // times 2, or `2.5f`, and `'\12'` is octal 10, the newline. Where one side has more tokens, as
    // `unsigned int` has against `unsigned`, the later tokens are out of step, and comparing index
    // by index would stop too early. In the last row no real difference exists, so the note falls
    // back to the first spelling that differs.
    const Row rows[] = {
        {"an alternative token", {"a", "and", "b", "1"}, {"a", "&&", "b", "2"}, kReal},
        {"a digraph", {"<%", "1"}, {"{", "2"}, kReal},
        {"a number in another base", {"0x10", "+", "1"}, {"16", "+", "2"}, kReal},
        {"an octal, a binary number and separators", {"010", "0b1'0", "1"}, {"8", "2", "2"}, kReal},
        {"a suffix in another case", {"10uL", "1"}, {"0xaLU", "2"}, kReal},
        {"a floating number written otherwise", {"1.0", "2.5f", "1"}, {"1e0", "0x1.4p1F", "2"}, kReal},
        {"a character escaped", {"'A'", "'\\n'", "1"}, {"'\\x41'", "'\\12'", "2"}, kReal},
        {"strings joined", {"\"ab\"", "1"}, {"\"a\"", "\"b\"", "2"}, kReal},
        {"a string escaped, and raw", {"\"a\\x62\"", "u8R\"(c)\"", "1"}, {"\"ab\"", "u8\"c\"", "2"}, kReal},
        {"one type said by other keywords", {"unsigned", "x", "1"}, {"unsigned", "int", "x", "2"}, kReal},
        {"qualifiers in another order", {"const", "long", "int", "1"}, {"long", "const", "2"}, kReal},
        {"long long and signed", {"signed", "long", "long", "1"}, {"long", "int", "long", "2"}, kReal},
        // Not the same: each the first that differs.
        {"numbers of other values",
         {"0x10"},
         {"17"},
         "the token `17` at H.h:4, where the first has the token `0x10` at H.h:4"},
        {"numbers of other types",
         {"1", "1"},
         {"1u", "2"},
         "the token `1u` at H.h:4, where the first has the token `1` at H.h:4"},
        {"a number past `int`, whose type its base sets",
         {"0x80000000"},
         {"2147483648"},
         "the token `2147483648` at H.h:4, where the first has the token `0x80000000` at H.h:4"},
        {"signed and plain char",
         {"signed", "char", "1"},
         {"char", "1"},
         "the token `char` at H.h:4, where the first has the token `signed` at H.h:4"},
        {"a qualifier more",
         {"const", "int", "1"},
         {"int", "1"},
         "the token `int` at H.h:4, where the first has the token `const` at H.h:4"},
        {"strings of another text",
         {"\"ab\""},
         {"\"a\"", "\"c\""},
         "the token `\"a\"` at H.h:4, where the first has the token `\"ab\"` at H.h:4"},
        {"a string of another width",
         {"\"a\""},
         {"L\"a\""},
         "the token `L\"a\"` at H.h:4, where the first has the token `\"a\"` at H.h:4"},
        {"a user's suffix", {"1_km"}, {"1"}, "the token `1` at H.h:4, where the first has the token `1_km` at H.h:4"},
        // Where the spellings are all that the tokens show, the first that differs.
        {"spellings alone", {"0x10"}, {"16"}, "the token `16` at H.h:4, where the first has the token `0x10` at H.h:4"},
    };
    const auto tokens = [](const std::vector<const char*>& texts) {
        std::vector<Token> all = {{"return", {"H.h", 3}}, {"(", {"H.h", 3}}};
        for (const char* text : texts) {
            all.push_back({text, {"H.h", 4}});
        }
        return all;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Copy first = Function(), other = Function();
        // The digests differ in every row, also where the tokens mean the same, so a report always
        // follows and the rows test only which token it names.
        first.tokens = 1;
        other.tokens = 2;
        first.detail = With({.tokens = tokens(row.first)});
        other.detail = With({.tokens = tokens(row.other)});
        Expect({"",
                first,
                other,
                "`Helper(long)` is defined here (included by A.cpp) and with other tokens",
                std::string("with other tokens (included by B.cpp): ") + row.said});
    }
}

TEST(OneDefinitionComparing, WhatOptionsMakeOfTypesIsSaidByTheType)
{
    // The order of the words is the reverse of most tables above: the first copy's meaning comes
    // before the other's.
    struct Row {
        TypeMeanings first, other;
        const char* said;  // first's, then other's
    };
    // Fields that a row leaves out are not mentioned in its note. Where a type has two properties
    // both are said together, such as the size and the sign of `wchar_t`. An empty TypeMeanings
    // stands for a copy that reads none of these types, which gives "unread".
    const Row rows[] = {
        {{.plainChar = Sign::Unsigned}, {.plainChar = Sign::Signed}, "`char` unsigned here, signed there"},
        {{.u8Text = U8Text::OfChar},
         {.u8Text = U8Text::OfChar8},
         "`u8` text of type `char` here, of type `char8_t` there"},
        {{.wideChar = Sign::Unsigned, .wideCharBytes = 2},
         {.wideChar = Sign::Signed, .wideCharBytes = 4},
         "`wchar_t` of 2 bytes, unsigned here, of 4 bytes, signed there"},
        {{.longDoubleBytes = 8, .longDoublePrecision = 53},
         {.longDoubleBytes = 16, .longDoublePrecision = 64},
         "`long double` of 8 bytes with 53 bits of precision here, of 16 bytes with 64 bits of precision there"},
        // (Read by one copy only: said as unread in the other.)
        {{.plainChar = Sign::Signed}, {}, "`char` signed here, unread there"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.said);
        Copy first = Function(), other = Function();
        // No digest is set here: the meanings themselves are compared, and a difference in them is
        // enough for a report.
        first.meanings = row.first;
        other.meanings = row.other;
        Expect({"",
                first,
                other,
                "`Helper(long)` is defined here (included by A.cpp) and under options that give its types other "
                "meanings",
                std::string("under other options (included by B.cpp): ") + row.said});
    }
    Copy first = Function(), other = Function();
    first.meanings.plainChar = Sign::Unsigned;
    // The link is judged directly from here on, because Said keeps the diagnostics and drops the
    // advice.
    Paths paths("/nonexistent/root");
    const Judged judged = JudgeCopies(Two(first, other), paths);
    // This has to be an ASSERT: the next line indexes the first problem, which would be out of
    // range in an empty list.
    ASSERT_EQ(judged.problems.size(), 1u);
    // Only a fragment of the advice is looked for, so the rest of its wording can change without
    // breaking this test.
    EXPECT_NE(judged.problems[0].advice.find("are the target's"), std::string::npos);
}

TEST(OneDefinitionComparing, AnEntityOfASourcesOwnIsSaidOnceWithWhoUsesIt)
{
    // Every copy calls its source's Helper() and takes the address of a
    // header's constant; only A.cpp's names its own type and reads its own
    // enumerator.
    const Own helper{.use = Use::Calls, .entity = Entity::Function, .name = "Helper()"};
    // `HeaderConstant` sets this one apart from the helper, and the advice checked below has a
    // remedy for each of the two.
    const Own constant{
        .use = Use::TakesAddress, .entity = Entity::Variable, .name = "kStep", .declared = DeclaredIn::HeaderConstant};
    Copy first = Function("Uses()"), other = Function("Uses()");
    // The order matters, since the notes are expected in the same order. The first two entities
    // are also in the other copy; the last two are in this copy alone.
    first.own = {helper,
                 constant,
                 {.use = Use::Names, .entity = Entity::Type, .name = "(anonymous namespace)::Row"},
                 {.use = Use::Uses, .entity = Entity::Enumerator, .name = "kOwnStep"}};
    other.own = {helper, constant};
    Paths paths("/nonexistent/root");
    const Judged judged = JudgeCopies(Two(first, other), paths);
    ASSERT_EQ(judged.problems.size(), 1u);
    std::vector<std::string> said;
    for (const Diagnostic& diagnostic : judged.problems[0].diagnostics) {
        said.push_back(Formatted(diagnostic));
    }
    // One error covers all four entities, with one note for each. An entity used by both copies is
    // said once as "each source's own", naming no copy. One that only A.cpp's copy uses is "its
    // source's own", followed by the copy that uses it. As the definition is otherwise the same,
    // the error lists both sources in one place.
    const std::vector<std::string> expected = {
        std::string("H.h:3: error: `Uses()` is defined here (included by A.cpp, B.cpp) and uses what each source "
                    "holds of its own") +
            kKeeps,
        "H.h:3: note: calls `Helper()`, a function of each source's own",
        "H.h:3: note: takes the address of `kStep`, a variable of each source's own",
        "H.h:3: note: names `(anonymous namespace)::Row`, a type of its source's own, in the copy of A.cpp",
        "H.h:3: note: uses `kOwnStep`, an enumerator of its source's own, in the copy of A.cpp",
    };
    EXPECT_EQ(said, expected);
    // (A header's constant and another entity: both ways to mend.)
    EXPECT_NE(judged.problems[0].advice.find("declared `inline constexpr`"), std::string::npos);
    // The two fragments must both be present: a problem that mixes a header's constant with other
    // entities has to give both pieces of advice, not just the one for the first entity.
    EXPECT_NE(judged.problems[0].advice.find("it goes in that source's unnamed namespace"), std::string::npos);

    // Used by some copies only: the error says so.
    other.own.clear();
    first.own = {helper};
    // The other copy now uses nothing of its own, so the error changes to "in some sources'
    // copies". The same `Helper()` that was "each source's own" above is now said with the one
    // copy that calls it.
    EXPECT_EQ(Said(Two(first, other)),
              (std::vector<std::string>{
                  std::string("H.h:3: error: `Uses()` is defined here (included by A.cpp, B.cpp) and uses, in some "
                              "sources' copies, what the source holds of its own") +
                      kKeeps,
                  "H.h:3: note: calls `Helper()`, a function of its source's own, in the copy of A.cpp"}));
}

}  // namespace
