// What a shared library exports, against what its headers declare: every
// exported symbol belongs to a class that the headers define (its members,
// its table of virtual functions, its type information, their thunks), or is
// one of the functions listed, compared whole, with its parameters; and each
// function listed is exported. A class that the headers only declare, or do
// not name at all (a nested struct that a source defines), is not theirs.
//
// Run as: LibraryExports <library> <classes> <functions> [sanitized]
//   <classes>: gcc's dump of the classes of a source that includes every
//     header (-fdump-lang-class), whose lines "Class <name>" name each class
//     that the headers define;
//   <functions>: the functions that the headers declare for other binaries,
//     one a line, as they demangle, with std::string, std::wstring,
//     std::u16string and std::vector<T> written so;
//   sanitized: the library carries AddressSanitizer, whose marker of an
//     exported object, __odr_asan.<object>, is judged as the object.
// Exit status 0 where they agree; otherwise 1, naming each symbol that belongs
// to nothing declared and each function listed that is not exported.
#include "BuildChecks/Demangled.h"

#include <fcntl.h>
#include <gelf.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A name as the headers spell their types: the standard library's strings
// and vectors by their usual names.
std::string Plain(std::string name)
{
    static const std::pair<const char*, const char*> kStrings[] = {
        {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
        {"std::__cxx11::basic_string<wchar_t, std::char_traits<wchar_t>, std::allocator<wchar_t> >", "std::wstring"},
        {"std::__cxx11::basic_string<char16_t, std::char_traits<char16_t>, std::allocator<char16_t> >",
         "std::u16string"},
    };
    for (const auto& [from, to] : kStrings) {
        for (std::size_t at; (at = name.find(from)) != std::string::npos;) {
            name.replace(at, std::strlen(from), to);
        }
    }
    // std::vector<T, std::allocator<T> > as std::vector<T>, the innermost first.
    for (std::size_t at = name.rfind("std::vector<"); at != std::string::npos;
         at = at == 0 ? std::string::npos : name.rfind("std::vector<", at - 1)) {
        const std::size_t start = at + 12;
        std::size_t end = start;
        for (int depth = 0; end < name.size() && (depth > 0 || name[end] != ','); ++end) {
            depth += name[end] == '<' ? 1 : name[end] == '>' ? -1 : 0;
        }
        const std::string element = name.substr(start, end - start);
        // (The demangler parts two closing brackets with a space, which stays
        // where a string's name was shortened.)
        for (const char* close : {"> >", " > >"}) {
            const std::string tail = ", std::allocator<" + element + close;
            if (name.compare(end, tail.size(), tail) == 0) {
                name.replace(start, end - start + tail.size(), element + '>');
                break;
            }
        }
    }
    return name;
}

bool EndsOperatorName(const std::string& name, std::size_t at)
{
    const std::size_t start = name.rfind("operator", at);
    return start != std::string::npos && at - start <= 9 &&
           name.find_first_not_of("<>-", start + 8) >= at;  // operator<, operator<<, operator->
}

// The class that a demangled name belongs to: what stands before its last
// "::" outside brackets and parentheses, in the part before its parameters.
std::string Owner(const std::string& name)
{
    int depth = 0;
    std::size_t last = std::string::npos;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char c = name[at];
        if ((c == '<' || c == '>') && EndsOperatorName(name, at)) {
            continue;
        }
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (c == '(' && depth == 0) {
            break;
        } else if (c == ':' && depth == 0 && at + 1 < name.size() && name[at + 1] == ':') {
            last = at++;
        }
    }
    return last == std::string::npos ? std::string() : name.substr(0, last);
}

// The class or function that a symbol the compiler made for a class belongs
// to: "vtable for X" is X's.
std::string Subject(std::string name)
{
    static const char* const kMade[] = {"vtable for ",
                                        "typeinfo for ",
                                        "typeinfo name for ",
                                        "VTT for ",
                                        "non-virtual thunk to ",
                                        "virtual thunk to ",
                                        "construction vtable for "};
    for (const char* made : kMade) {
        if (name.starts_with(made)) {
            name.erase(0, std::strlen(made));
            if (std::strcmp(made, "construction vtable for ") == 0) {
                name.erase(name.find("-in-"));
            }
            return name;
        }
    }
    return name;
}

bool IsClassRecord(const std::string& made, const std::string& subject)
{
    return made != subject && made.find(" thunk to ") == std::string::npos;
}

std::vector<std::string> ExportedSymbols(const char* path)
{
    std::vector<std::string> names;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || elf_version(EV_CURRENT) == EV_NONE) {
        return names;
    }
    Elf* elf = elf_begin(fd, ELF_C_READ, nullptr);
    for (Elf_Scn* section = nullptr; elf != nullptr && (section = elf_nextscn(elf, section)) != nullptr;) {
        GElf_Shdr header;
        if (gelf_getshdr(section, &header) == nullptr || header.sh_type != SHT_DYNSYM) {
            continue;
        }
        Elf_Data* data = elf_getdata(section, nullptr);
        for (std::size_t index = 1; data != nullptr && index < header.sh_size / header.sh_entsize; ++index) {
            GElf_Sym symbol;
            gelf_getsym(data, static_cast<int>(index), &symbol);
            if (symbol.st_shndx != SHN_UNDEF && GELF_ST_BIND(symbol.st_info) != STB_LOCAL) {
                names.emplace_back(elf_strptr(elf, header.sh_link, symbol.st_name));
            }
        }
    }
    elf_end(elf);
    close(fd);
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "sanitized") == 0)) {
        std::cerr << "usage: " << argv[0] << " <library> <classes> <functions> [sanitized]\n";
        return 2;
    }
    const bool sanitized = argc == 5;
    std::set<std::string> classes;
    std::ifstream dump(argv[2]);
    for (std::string line; std::getline(dump, line);) {
        if (constexpr std::string_view kClass = "Class "; line.starts_with(kClass)) {
            classes.insert(Plain(line.substr(kClass.size())));
        }
    }
    std::set<std::string> listed;
    std::ifstream functions(argv[3]);
    for (std::string line; std::getline(functions, line);) {
        if (!line.empty()) {
            listed.insert(line);
        }
    }
    const std::vector<std::string> symbols = ExportedSymbols(argv[1]);
    if (classes.empty() || symbols.empty()) {
        std::cerr << argv[0] << ": no classes in " << argv[2] << " or no exports in " << argv[1] << '\n';
        return 2;
    }

    std::set<std::string> problems;
    std::set<std::string> exported;
    for (std::string symbol : symbols) {
        if (constexpr std::string_view kMarker = "__odr_asan."; sanitized && symbol.starts_with(kMarker)) {
            symbol.erase(0, kMarker.size());
        }
        const std::string made = Plain(Demangled(symbol.c_str()));
        const std::string subject = Subject(made);
        // (The undefined-behaviour sanitizer of clang emits type information
        // of function types for its check of calls through pointers.)
        if (sanitized && IsClassRecord(made, subject) && subject.back() == ')') {
            continue;
        }
        if (classes.count(IsClassRecord(made, subject) ? subject : Owner(subject)) != 0) {
            continue;
        }
        if (listed.count(subject) != 0) {
            exported.insert(subject);
            continue;
        }
        problems.insert("exports `" + made + "`, which belongs to no class that its headers define and is not listed");
    }
    for (const std::string& function : listed) {
        if (exported.count(function) == 0) {
            problems.insert("does not export `" + function + "`, which is listed");
        }
    }
    for (const std::string& problem : problems) {
        std::cerr << argv[1] << ' ' << problem << '\n';
    }
    if (!problems.empty()) {
        return 1;
    }
    std::cout << "the library exports the classes that its headers define and exactly the functions listed\n";
    return 0;
}
