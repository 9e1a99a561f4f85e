//===- RecordFormat.h - The record of a source's definitions, as written ---===//
//
// A source compiled with the plugin of Plugin/RecordDefinitions.cpp leaves a
// record beside its object (<object>.odr), a line for each fact, its fields
// split by tabs (a field's tab, line end and backslash escaped as \t, \n,
// \\; in a token's field a space too, as \s):
//
//   odr 2                        the format
//   O  <source>                  the source that was compiled
//   D  <key> <kind> <name> <file> <line>
//                                a definition: its key (a USR, one however
//                                many sources define it), what it is, its
//                                name as said, its place
//   T  <type> [<canonical>]      a variable's or function's type as written,
//                                and as the language reads it where that
//                                differs (through a typedef): that is compared
//   A  <bytes>                   a variable's alignment
//   I  inline|member|plain       how a variable is defined
//   S  <bytes> <alignment>       a class's size
//   M  <member>                  a class's base or member, with its type as
//                                the language reads it and its offset (a
//                                bit-field's bits); an enumeration's
//                                underlying type and enumerators' values
//   L  <file> <line>             where the tokens that follow lie
//   K  <token>...                tokens after the preprocessor
//   R  own <use> <what> <name> source|header|header-constant
//                                an entity of the source's own that it uses,
//                                and where it is declared: in the source, in
//                                a header, or in a header as a constant at
//                                namespace scope (constexpr or const)
//   R  value <name> <value>      a constant of the source's own, not odr-used
//   R  means <what> <name> <meaning>
//                                a name without linkage that it uses: a
//                                typedef's type, an enumerator's value
//   R  shared <use> <what> <name> <key> [<declared> <type>]
//                                another entity that it uses, by its key; a
//                                function with what the declaration that
//                                the definition sees says that changes the
//                                caller's code (noreturn, noexcept, the
//                                attributes that a call reads, default
//                                arguments), and a function or variable
//                                with the type that it gives it
//   Y  <type>...                 the types that it names (each expression's,
//                                each local's, an unevaluated operand's, a
//                                class's members'), as the language reads
//                                them, in the order first named
//   X  <key> <name> <file> <line> <type> [any-bound]
//                                an entity that the source uses and declares
//                                in its own files but does not define, with
//                                the type that its declarations give it
//                                (any-bound: an array declared without its
//                                bound), and its first declaration's place
//   N  <digest>...               definitions in the system's headers that
//                                were not recorded (neither an instance over
//                                the source's types nor referring to an
//                                entity of the source's own), each by its
//                                key's digest (KeyDigest, in hexadecimal), so
//                                that a link counts each once however many
//                                sources hold it
//   E                            the end of what the compiler wrote
//   H  <digest>                  the object's digest (ObjectDigest.h),
//                                added after E by RecordedCompile once the
//                                object is written: the record's last line
//
//
// The plugin that writes a record and the check that reads it both include
// this: the format is said once.
//
//===----------------------------------------------------------------------===//
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// The first line of every record of this format.
inline constexpr std::string_view kFormat = "odr 2";

// The start of the record's last line, which names its object's digest.
inline constexpr std::string_view kDigestLine = "H\t";

// A definition's key in 64 bits (FNV-1a), the same in the plugin and the
// check: two keys of one digest among the link's hundreds of thousands are
// unlikely enough for a count.
inline std::uint64_t KeyDigest(std::string_view key)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : key) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return digest;
}

// A field of a record's line: tabs, line ends and backslashes escaped, and in
// a token (`token`), spaces, which part one token from the next.
inline std::string Escaped(std::string_view text, bool token = false)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        case ' ':
            out += token ? "\\s" : " ";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A field as it was before Escaped.
inline std::string Unescaped(std::string_view field)
{
    if (field.find('\\') == std::string_view::npos) {
        return std::string(field);
    }
    std::string out;
    for (std::size_t at = 0; at < field.size(); ++at) {
        const char c = field[at];
        if (c == '\\' && at + 1 < field.size()) {
            const char next = field[++at];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next == 's' ? ' ' : next;
        } else {
            out += c;
        }
    }
    return out;
}

// A line's fields as they stand (escaped): a tab within a field is written
// as "\t", so every tab parts two fields.
inline void Split(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', from)) {
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
}

}  // namespace record
