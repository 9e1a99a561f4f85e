// The bytes of what a relocatable object defines, with what they refer to.
#pragma once

#include "Definitions.h"

#include <gelf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The bytes of a symbol of a relocatable object, with what each relocation in
// them refers to: a symbol that other objects may define or use by its name,
// the object's own data by what it holds (its own functions, strings,
// constants, the sanitizers' records), and the symbol itself by the offset
// into it.
class ObjectBytes {
public:
    explicit ObjectBytes(Elf* elf);
    Digest Of(std::size_t section, std::uint64_t start, std::uint64_t size);

private:
    struct Relocation {
        std::uint64_t offset;
        std::uint32_t type;
        std::uint32_t symbol;
        std::int64_t addend;
    };
    struct Section {
        GElf_Shdr header{};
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

    std::uint64_t Target(const Relocation& relocation, const Section& from) const;
    Result Item(std::size_t section, std::uint64_t start, std::uint64_t end, const Span& judged, bool labelled);
    Result Referent(const Relocation& relocation, const Section& from, const Span& judged);

    std::vector<Section> sections_;
    std::vector<Symbol> symbols_;
    std::map<std::pair<std::size_t, std::uint64_t>, Digest> known_;
    std::set<std::pair<std::size_t, std::uint64_t>> open_;
};
