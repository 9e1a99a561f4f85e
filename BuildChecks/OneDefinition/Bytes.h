// What a relocatable object defines, read as far as telling copies of one
// definition apart: their bytes with what they refer to (Bytes.cpp), what a
// function does where a call in it throws (Frames.cpp), and the code that
// initialises a variable with a guard (Initialisers.cpp).
#pragma once

#include "Definitions.h"

#include <gelf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct Initialisation;

// How one object initialises a variable that several objects may define: the
// code that it runs under the variable's guard, or that it runs none there.
struct InitialiserCopy {
    std::optional<Digest> digest;    // none where it cannot be read
    std::vector<std::string> lines;  // what it does, a line for each instruction, for the messages
    std::string unreadable;          // why it cannot be read
};

// The bytes of a symbol of a relocatable object, with what each relocation in
// them refers to: a symbol that other objects may define or use by its name,
// the object's own data by what it holds (its own functions, strings,
// constants, the sanitizers' records), and the symbol itself by the offset
// into it.
class ObjectBytes {
public:
    explicit ObjectBytes(Elf* elf);
    // None where the section is not one of the object's.
    std::optional<Digest> Of(std::size_t section, std::uint64_t start, std::uint64_t size);

    // What a function does where a call in it throws: its entry in the
    // exception frames (.eh_frame), with its common entry (its personality
    // routine among it), and the table of what it catches and cleans up where
    // it has one, with what each refers to.
    Digest Unwinding(std::size_t section, std::uint64_t start, std::uint64_t size);

    // What a copy's code or data (Of) and what its exception handling
    // (Unwinding) hold, a line for each instruction or run of bytes, with
    // what each refers to: for the messages, where two copies differ.
    // (With where each line starts in the copy.)
    std::vector<std::string> CodeLines(std::size_t section, std::uint64_t start, std::uint64_t size,
                                       std::vector<std::uint64_t>& offsets);
    std::vector<std::string> UnwindingLines(std::size_t section, std::uint64_t start);

    // The code that initialises a variable with a guard (an inline variable, a
    // class template's static member, a variable template), by the variable's
    // symbol; where the object holds no guard of it, that it holds none (a
    // variable of zeros, of a constant, or defined without inline).
    InitialiserCopy Initialiser(const std::string& variable);

private:
    struct Relocation {
        std::uint64_t offset;
        std::uint32_t type;
        std::uint32_t symbol;
        std::int64_t addend;
    };
    struct Section {
        GElf_Shdr header{};
        std::string name;
        const unsigned char* bytes = nullptr;  // null where the section holds none (.bss)
        std::size_t size = 0;
        std::vector<Relocation> relocations;              // by offset
        std::vector<std::uint64_t> bounds;                // where each thing in it starts or ends
        std::map<std::uint64_t, std::uint64_t> labelled;  // the sizes of the things that symbols name
    };
    struct Symbol {
        GElf_Sym symbol;
        std::string name;
    };
    struct Span {
        std::size_t section;
        std::uint64_t start, end;
    };
    struct Result {
        Digest digest;
        bool lasting;  // (not about the symbol judged, nor cut short by a cycle)
    };
    struct Frame {
        std::uint64_t start, end;  // the entry, its length and its common entry's offset aside
        std::uint64_t common, commonEnd;
    };

    static std::size_t FieldWidth(std::uint32_t type);
    std::uint64_t Target(const Relocation& relocation, const Section& from) const;
    std::string Described(const Relocation& relocation, const Section& from) const;
    Result Item(std::size_t section, std::uint64_t start, std::uint64_t end, const Span& judged, bool labelled);
    Result Referent(const Relocation& relocation, const Section& from, const Span& judged);
    void readFrames();
    void AddLines(std::size_t section, std::uint64_t start, std::uint64_t end, std::vector<std::string>& lines,
                  std::vector<std::uint64_t>* offsets = nullptr);
    void readInitialisers();
    InitialiserCopy InitialiserOf(std::size_t section, const Initialisation& initialisation);

    std::vector<Section> sections_;
    std::vector<Symbol> symbols_;
    std::map<std::pair<std::size_t, std::uint64_t>, Digest> known_;
    std::set<std::pair<std::size_t, std::uint64_t>> open_;
    std::size_t frames_ = 0;  // the section of the exception frames; 0 where none
    std::map<std::pair<std::size_t, std::uint64_t>, Frame> frameOf_;
    bool framesRead_ = false;
    std::map<std::string, InitialiserCopy> initialisers_;  // by the guard's name
    bool initialisersRead_ = false;
};
