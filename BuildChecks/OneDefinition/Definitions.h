// What the check of one definition learns of the objects that a link is
// given, and what it judges them by.
#pragma once

#include "Diagnostics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// What a build judges: the places of what its objects define (any build with
// gcc), everything gcc's objects can say (a debug build: types by their
// members, unoptimised copies by their code), or the records that clang's
// compiles leave beside the objects (Records.h).
enum class Judges { Places, All, Records };

// The ways in which two definitions of one name can differ, in the order in
// which they are told apart: a name defined at two places is named for that,
// whatever else differs.
//
// To add a way: add its enumerator here, in its place in that order, and to
// the list in kCodeDifferences below where it describes code that a
// clashing type changes; set it on each Definition where the objects are read
// (Objects.cpp, or Types.cpp for a type); and give it its wording in
// Judging.cpp's WordingOf (the compiler warns where a switch misses one). A
// way whose copies can be described line by line adds those lines to
// Findings::descriptions, as they are judged or, where describing every copy
// would cost too much, once the clashes are known (Judging.cpp's ToDescribe
// names those ways, and ObjectReader::Describe reads them again); its notes
// then say the first line that differs.
enum class Difference {
    Place,        // the file and line that define it
    Size,         // of a variable
    Layout,       // a type's members, bases, virtual functions, enumerators
    Code,         // the bytes of a function or variable, with what they refer to
    Initialiser,  // the code that initialises a variable with a guard, or that there is none
    Unwinding,    // what a function does when a call in it throws
    Count         // (not a way: how many there are)
};
inline constexpr std::size_t kDifferences = static_cast<std::size_t>(Difference::Count);

// The ways that describe a function's or variable's code, which differs
// wherever a type that the code uses differs.
inline constexpr std::array kCodeDifferences = {Difference::Code, Difference::Initialiser, Difference::Unwinding};

// What describes one copy of a thing in one way, hashed (FNV-1a). A copy
// that was not judged in a way has no digest for it (std::nullopt).
using Digest = std::uint64_t;

class Hash {
public:
    Hash& Bytes(const void* data, std::size_t size)
    {
        for (const auto* byte = static_cast<const unsigned char*>(data); size-- > 0; ++byte) {
            value_ = (value_ ^ *byte) * 1099511628211ull;
        }
        return *this;
    }
    Hash& Number(std::uint64_t number) { return Bytes(&number, sizeof number); }
    Hash& Text(std::string_view text) { return Number(text.size()).Bytes(text.data(), text.size()); }
    Digest Value() const { return value_ | 1; }

private:
    Digest value_ = 14695981039346656037ull;
};

// Where and how one object defines one thing.
struct Definition {
    Place place;
    std::array<std::optional<Digest>, kDifferences> judged{};  // by Difference; nullopt where not judged so
    std::size_t object = 0;
    std::optional<std::size_t> copy;  // where its bytes lie, in Findings::copies, where they were judged
    bool strong = false;              // a symbol of global binding, where other copies may be weak
    std::string unreadable;           // why a way in which it would be judged cannot be read; empty where none

    Definition(Place where, std::size_t in) : place(std::move(where)), object(in)
    {
        if (!place.file.empty()) {
            (*this)[Difference::Place] = Hash().Text(place.file).Number(place.line).Value();
        }
    }

    std::optional<Digest>& operator[](Difference way) { return judged[static_cast<std::size_t>(way)]; }
    const std::optional<Digest>& operator[](Difference way) const { return judged[static_cast<std::size_t>(way)]; }
};

// How an object was optimised, as its compiler records it among its options.
enum class Optimisation {
    Unrecorded,   // the compiler records no options
    Unoptimised,  // no -O, or -O0
    Optimised,    // any other -O
};

struct Object {
    std::string source;           // what the compiler compiled, relative to the root
    bool read = false;            // a unit of its debug information was read
    bool describesTypes = false;  // full debug information
    Optimisation optimisation = Optimisation::Unrecorded;
    std::string level;  // the -O option that optimised it, for the messages
};

// What a copy's description says, a line for each part, by its digest: for
// the messages. A type's, a line for each member, base, virtual function or
// enumerator; code's, a line for each instruction, with the place in the
// source that the debug information gives each where it gives one.
struct Description {
    std::vector<std::string> lines;
    std::vector<Place> places;  // by line; none, or an empty one, where nothing says
};
using Descriptions = std::unordered_map<Digest, Description>;

// Where a copy whose bytes were judged lies, so that it can be read again to
// say how it differs from another.
struct CopyAt {
    std::size_t input;   // in Findings::inputs
    std::size_t module;  // which of the input's objects, in the order that they are read
    std::size_t section;
    std::uint64_t start, size;
    std::uint64_t address;  // where its symbol lies among the object's addresses as libdwfl lays them out
    bool function;
};

struct Findings {
    std::vector<std::string> inputs;  // what the link is given
    std::vector<CopyAt> copies;
    std::vector<Object> objects;
    std::map<std::string, std::vector<Definition>> symbols;
    std::map<std::string, std::vector<Definition>> types;
    Descriptions descriptions;
    std::vector<Diagnostic> unreadable;  // inputs, or parts of them, that cannot be judged
};
