//===- RecordFormat.h - The record of a source's definitions, as written ---===//
//
// A source compiled with the plugin of Plugin/RecordDefinitions.cpp holds a
// record of its definitions in its object, in the section kSection (given to
// the compile as assembly at file scope: Assembly, and read back from an
// object of bitcode by FromAssembly): the line kFormat, then a line for each
// fact, each of a kind of kLines below, which says its head (a letter,
// and a word where the letter heads several kinds), its fields and what it
// means. Fields are parted by tabs (a field's tab, line end, carriage return
// and backslash escaped as \t, \n, \r, \\; a token's space too, as \s). A
// fact that is one of a few values (Facts.h) is written as its word.
//
// The plugin writes each line through Write, which takes the fields that the
// line's kind has, and the check reads each through Parse, which finds its
// kind by its head and takes as many fields as the kind has: the format is
// said once, here.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Facts.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace record {

// The first line of every record of this format.
inline constexpr std::string_view kFormat = "odr 5";

// The object's section that holds its record: left out of whatever the
// object is linked into (SHF_EXCLUDE), as it describes the object alone.
inline constexpr std::string_view kSection = ".odr.record";

// Each kind of line, in the order of kLines.
enum class Line : std::uint8_t {
    Source,
    Definition,
    Type,
    Alignment,
    Storage,
    Size,
    Base,
    Member,
    BitField,
    Underlying,
    Enumerator,
    Place,
    Tokens,
    Expansion,
    Meaning,
    Own,
    Value,
    Means,
    Shared,
    NoReturn,
    NoExcept,
    DefaultArgument,
    Attribute,
    ThreadLocal,
    DeclaredType,
    Types,
    Declaration,
    TemplateParameter,
    CharSign,
    U8Text,
    WideChar,
    LongDouble,
    FloatingPoint,
    Unrecorded,
    End,
};

// As the most fields of a kind: any number.
inline constexpr std::uint8_t kAny = 255;

struct LineKind {
    Line line;
    char letter;
    std::string_view word;     // the first field, where several kinds share the letter
    std::uint8_t least, most;  // how many fields follow the head
    std::string_view fields;
    std::string_view meaning;
};

// Every kind of line. A definition's facts follow its D line, as many bytes
// as it says; what the source declares (X) follows the last definition's.
// (Letters that no kind has yet: B, F, G, J, V, Z.)
inline constexpr LineKind kLines[] = {
    {Line::Source, 'O', "", 1, 1, "<source>", "the source that was compiled; the record's second line"},
    {Line::Definition,
     'D',
     "",
     7,
     7,
     "<key> <kind> <name> <file> <line> <bytes> <digest>",
     "a definition: its key (a USR, one however many sources define it, or `asm:` and the name given to the "
     "linker), its Kind, its name as said, its place, and the bytes and Digest of its facts (the lines that "
     "follow, up to the next D, X or N line), by which copies of one definition whose facts are the same are told "
     "without reading them again"},
    {Line::Type,
     'T',
     "",
     1,
     2,
     "<type> [<canonical>]",
     "a variable's or function's type as written, and as the language reads it where that differs (through a "
     "typedef): the second is compared"},
    {Line::Alignment, 'A', "", 1, 1, "<bytes>", "a variable's alignment"},
    {Line::Storage, 'I', "", 1, 1, "<storage>", "how a variable is defined: its Storage"},
    {Line::Size, 'S', "", 2, 2, "<bytes> <alignment>", "a class's size and alignment"},
    {Line::Base, 'M', "base", 2, 2, "<type> <byte>", "a class's base (not a virtual one) and its offset"},
    {Line::Member,
     'M',
     "member",
     3,
     3,
     "<name> <type> <byte>",
     "a class's member, its type as the language reads it, and its offset"},
    {Line::BitField,
     'M',
     "bits",
     4,
     4,
     "<name> <type> <width> <bit>",
     "a class's bit-field, its type, its width and its offset in bits"},
    {Line::Underlying, 'M', "underlying", 1, 1, "<type>", "an enumeration's underlying type"},
    {Line::Enumerator, 'M', "enumerator", 2, 2, "<name> <value>", "an enumeration's enumerator and its value"},
    {Line::Place, 'L', "", 2, 2, "<file> <line>", "where the tokens of the K lines that follow lie"},
    {Line::Tokens, 'K', "", 1, 1, "<token> ...", "tokens after the preprocessor, parted by spaces"},
    {Line::Expansion,
     'Q',
     "",
     4,
     4,
     "<macro> <first> <count> <line>",
     "a macro that the definition's own lines expand: the index of its first token among the definition's "
     "tokens, how many it expanded to (none, where nothing), and the line that names it"},
    {Line::Meaning,
     'H',
     "",
     1,
     1,
     "<digest>",
     "what the definition's tokens mean: a digest of clang's own hash of a definition across modules (which "
     "reads `unsigned` as `unsigned int`, `0x10` as `16`), with what that hash passes over and that changes code "
     "(a lambda's body, a local's type and storage, a constructor's initialisers, attributes, pragmas); copies "
     "whose tokens differ are one by their tokens where it is the same"},
    {Line::Own,
     'R',
     "own",
     4,
     4,
     "<use> <entity> <name> <declared>",
     "an entity of the source's own that the definition uses: its Use, its Entity, its name and where it is "
     "DeclaredIn"},
    {Line::Value, 'R', "value", 2, 2, "<name> <value>", "a constant of the source's own that it reads, not odr-used"},
    {Line::Means,
     'R',
     "means",
     3,
     3,
     "<entity> <name> <meaning>",
     "a name without linkage that it uses: a typedef's or an alias's type, an enumerator's value, the type that a "
     "class template's deduction guides make"},
    {Line::Shared,
     'R',
     "shared",
     4,
     4,
     "<use> <entity> <name> <key>",
     "another entity that it uses, by its key; for a function or variable, the C lines that follow say what "
     "the declaration that the definition sees says that changes the user's code"},
    {Line::NoReturn, 'C', "noreturn", 0, 0, "", "the function does not return"},
    {Line::NoExcept, 'C', "noexcept", 0, 0, "", "the function throws nothing"},
    {Line::DefaultArgument,
     'C',
     "default",
     2,
     2,
     "<argument> <value>",
     "the function's argument (from 1) defaults to the value (a number's, or as written)"},
    {Line::Attribute,
     'C',
     "attribute",
     1,
     1,
     "<attribute>",
     "an attribute of the declaration that a use reads, as its first spelling says it"},
    {Line::ThreadLocal, 'C', "thread-local", 0, 0, "", "each thread has its own of the variable"},
    {Line::DeclaredType,
     'C',
     "type",
     1,
     1,
     "<type>",
     "the type that the declaration gives the function or variable, as the language reads it"},
    {Line::Types,
     'Y',
     "",
     1,
     kAny,
     "<type> ...",
     "the types that the definition names (each expression's, each local's, an unevaluated operand's, a "
     "class's members' declared types), as the language reads them, in the order first named"},
    {Line::Declaration,
     'X',
     "",
     5,
     6,
     "<key> <name> <file> <line> <type> [any-bound]",
     "after the definitions: a function or variable that the source uses and declares in its own files but does "
     "not define, with the type that its declarations give it (any-bound: an array declared without its bound), "
     "at its first declaration's place"},
    {Line::TemplateParameter,
     'P',
     "",
     5,
     5,
     "<parameter> <name> <pack> <type> <default>",
     "a template's parameter, in order: its Parameter kind, its name, `pack` or `one`, a value's type and its "
     "default argument (a type's and a value's type as the language reads them, a value by its value; empty "
     "where none)"},
    {Line::CharSign,
     'U',
     "char",
     1,
     1,
     "<sign>",
     "the Sign of plain `char`, where the definition reads a `char`'s value (not through a pointer)"},
    {Line::U8Text, 'U', "char8_t", 1, 1, "<text>", "what `u8` text is (U8Text), where the definition has some"},
    {Line::WideChar,
     'U',
     "wchar_t",
     2,
     2,
     "<bytes> <sign>",
     "the size and Sign of `wchar_t`, where the definition names it (through a pointer too)"},
    {Line::LongDouble,
     'U',
     "long double",
     2,
     2,
     "<bytes> <precision>",
     "the size of `long double` and its significand's bits, where the definition names it"},
    {Line::FloatingPoint,
     'W',
     "",
     1,
     1,
     "<setting>",
     "a floating-point setting that a pragma puts in effect for some of the definition's operations, beyond the "
     "compile's options: `contract(off)`, `reassociate(on)`, `exceptions(strict)`..."},
    {Line::Unrecorded,
     'N',
     "",
     0,
     kAny,
     "<digest> ...",
     "definitions in the system's headers that were not recorded (neither an instance over the source's types "
     "nor referring to an entity of the source's own), each by its key's Digest in hexadecimal, so that a link "
     "counts each once however many sources hold it"},
    {Line::End, 'E', "", 0, 0, "", "the end of the record: its last line"},
};

constexpr const LineKind& Of(Line line) { return kLines[static_cast<std::size_t>(line)]; }

namespace detail {

constexpr bool InOrder()
{
    for (std::size_t at = 0; at < std::size(kLines); ++at) {
        // (Each kind at its enumerator's index, and the kinds of one letter
        // together, so that a letter finds its first.)
        if (static_cast<std::size_t>(kLines[at].line) != at) {
            return false;
        }
        // (A letter heads one kind, or several each with its word.)
        if (at > 0 && kLines[at].letter == kLines[at - 1].letter &&
            (kLines[at].word.empty() || kLines[at - 1].word.empty())) {
            return false;
        }
        for (std::size_t before = 0; at > 0 && kLines[at].letter != kLines[at - 1].letter && before < at; ++before) {
            if (kLines[before].letter == kLines[at].letter) {
                return false;
            }
        }
    }
    return true;
}
static_assert(InOrder());

// The first kind of each letter: its index in kLines, or kNoKind.
inline constexpr std::uint8_t kNoKind = 255;
struct Letters {
    std::uint8_t first[128];
};
constexpr Letters FirstOfEach()
{
    Letters letters{};
    for (auto& first : letters.first) {
        first = kNoKind;
    }
    for (std::size_t at = std::size(kLines); at-- > 0;) {
        letters.first[static_cast<unsigned char>(kLines[at].letter)] = static_cast<std::uint8_t>(at);
    }
    return letters;
}
inline constexpr Letters kLetters = FirstOfEach();

}  // namespace detail

// The words by which a record names each value of a fact, in its order.
inline constexpr std::string_view kKinds[] = {"", "class", "enumeration", "concept", "function", "variable"};
inline constexpr std::string_view kStorages[] = {"", "inline", "member", "plain"};
inline constexpr std::string_view kUses[] = {"calls", "address", "uses", "names"};
inline constexpr std::string_view kEntities[] = {
    "function", "variable", "member", "enumeration", "typedef", "alias", "enumerator", "type", "class-template"};
inline constexpr std::string_view kDeclaredIns[] = {"source", "header", "header-constant"};
inline constexpr std::string_view kParameters[] = {"type", "value", "template"};
inline constexpr std::string_view kSigns[] = {"", "signed", "unsigned"};
inline constexpr std::string_view kU8Texts[] = {"", "char8_t", "char"};
constexpr const auto& WordsOf(Kind) { return kKinds; }
constexpr const auto& WordsOf(Storage) { return kStorages; }
constexpr const auto& WordsOf(Use) { return kUses; }
constexpr const auto& WordsOf(Entity) { return kEntities; }
constexpr const auto& WordsOf(DeclaredIn) { return kDeclaredIns; }
constexpr const auto& WordsOf(Parameter) { return kParameters; }
constexpr const auto& WordsOf(Sign) { return kSigns; }
constexpr const auto& WordsOf(U8Text) { return kU8Texts; }
static_assert(std::size(kKinds) == static_cast<std::size_t>(Kind::Variable) + 1);
static_assert(std::size(kStorages) == static_cast<std::size_t>(Storage::Plain) + 1);
static_assert(std::size(kUses) == static_cast<std::size_t>(Use::Names) + 1);
static_assert(std::size(kEntities) == static_cast<std::size_t>(Entity::ClassTemplate) + 1);
static_assert(std::size(kDeclaredIns) == static_cast<std::size_t>(DeclaredIn::HeaderConstant) + 1);
static_assert(std::size(kParameters) == static_cast<std::size_t>(Parameter::Template) + 1);
static_assert(std::size(kSigns) == static_cast<std::size_t>(Sign::Unsigned) + 1);
static_assert(std::size(kU8Texts) == static_cast<std::size_t>(U8Text::OfChar) + 1);

template <typename Fact> constexpr std::string_view Word(Fact fact)
{
    return WordsOf(fact)[static_cast<std::size_t>(fact)];
}

// The value that a word names; false where it names none (an empty word
// names none: Kind::Unknown and Storage::None are never written).
template <typename Fact> std::enable_if_t<std::is_enum_v<Fact>, bool> Read(std::string_view word, Fact& fact)
{
    const auto& words = WordsOf(fact);
    for (std::size_t at = 0; at < std::size(words); ++at) {
        if (!word.empty() && words[at] == word) {
            fact = static_cast<Fact>(at);
            return true;
        }
    }
    return false;
}

// A number of a record's, whole: nothing else in its field.
template <typename Number>
std::enable_if_t<std::is_integral_v<Number>, bool> Read(std::string_view field, Number& value)
{
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    return !field.empty() && error == std::errc() && at == end;
}

// A text in 64 bits (FNV-1a), the same in the plugin and the check: two keys
// or two definitions' facts of one digest among the link's hundreds of
// thousands are unlikely enough for a count, and for facts that are the same.
inline std::uint64_t Digest(std::string_view text)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : text) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return digest;
}

// A field, escaped, after the text: tabs, line ends and backslashes, and in
// a token (`token`), spaces, which part one token from the next.
inline void AppendEscaped(std::string& out, std::string_view text, bool token = false)
{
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
}

// A field as it was before it was escaped.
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

// The fields of a list: a K line's tokens, each parted from the next by a
// space; a Y line's texts, each a field; and an N line's digests, each a
// field in hexadecimal.
struct Tokens {
    std::vector<std::string_view> spellings;
};
struct Texts {
    std::span<const std::string_view> values;
};
struct Digests {
    std::vector<std::uint64_t> values;
};

namespace detail {

inline void Append(std::string& out, std::string_view text)
{
    out += '\t';
    AppendEscaped(out, text);
}
template <typename Number> std::enable_if_t<std::is_integral_v<Number>> Append(std::string& out, Number number)
{
    char digits[24];
    out += '\t';
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}
template <typename Fact> std::enable_if_t<std::is_enum_v<Fact>> Append(std::string& out, Fact fact)
{
    out += '\t';
    out += Word(fact);
}
inline void Append(std::string& out, const Tokens& tokens)
{
    out += '\t';
    const char* separator = "";
    for (const std::string_view spelling : tokens.spellings) {
        out += separator;
        AppendEscaped(out, spelling, true);
        separator = " ";
    }
}
inline void Append(std::string& out, const Texts& texts)
{
    for (const std::string_view text : texts.values) {
        Append(out, text);
    }
}
inline void Append(std::string& out, const Digests& digests)
{
    for (const std::uint64_t digest : digests.values) {
        char digits[24];
        out += '\t';
        out.append(digits, std::to_chars(digits, digits + sizeof digits, digest, 16).ptr);
    }
}

}  // namespace detail

// Writes the record's first line, which says its format.
inline void WriteFormat(std::string& out)
{
    out += kFormat;
    out += '\n';
}

// Writes a line of the kind with its fields, in order: each a text, a
// number, a fact's value (by its word), or a list (Tokens, Texts, Digests). The
// count of fields is the kind's, or the line does not compile.
template <Line kind, typename... Fields> void Write(std::string& out, const Fields&... fields)
{
    constexpr LineKind row = Of(kind);
    static_assert(sizeof...(Fields) >= row.least && sizeof...(Fields) <= row.most,
                  "a line's fields are those that its kind has (kLines)");
    out += row.letter;
    if (!row.word.empty()) {
        out += '\t';
        out += row.word;
    }
    (detail::Append(out, fields), ...);
    out += '\n';
}

// A line's kind, by its head, and in `fields` its fields after the head, as
// they stand (escaped): a tab within a field is written as "\t", so every
// tab parts two fields (a K line's tokens are one field). None where no kind
// has the head, or the line has too few or too many fields for its kind.
inline const LineKind* Parse(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    const unsigned char letter = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
    const std::uint8_t first = letter < 128 ? detail::kLetters.first[letter] : detail::kNoKind;
    if (first == detail::kNoKind || (line.size() > 1 && line[1] != '\t')) {
        return nullptr;
    }
    const LineKind* row = &kLines[first];
    if (line.size() > 1) {
        if (row->line == Line::Tokens) {
            fields.push_back(line.substr(2));  // (the most of a record: read as it stands)
        } else {
            std::size_t from = 2;
            for (std::size_t tab = line.find('\t', from); tab != std::string_view::npos; tab = line.find('\t', from)) {
                fields.push_back(line.substr(from, tab - from));
                from = tab + 1;
            }
            fields.push_back(line.substr(from));
        }
    }
    if (!row->word.empty()) {
        const LineKind* const end = std::end(kLines);
        while (row != end && row->letter == letter && (fields.empty() || row->word != fields.front())) {
            ++row;
        }
        if (row == end || row->letter != letter) {
            return nullptr;
        }
        fields.erase(fields.begin());
    }
    return fields.size() >= row->least && (row->most == kAny || fields.size() <= row->most) ? row : nullptr;
}

namespace detail {

// Eight digits in hexadecimal, as a word holds them (the first in its lowest
// byte), as the number that they write; none where one is no such digit.
// The bytes are judged and turned all at once: a link reads a million
// digests, most of them of sixteen digits.
inline std::optional<std::uint32_t> EightHexDigits(std::uint64_t word)
{
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = kOnes * 0x80;
    // (Where each byte is below 0x80, none of the sums below carries into
    // the next byte. A digit is at 0x30...0x39, a letter at 0x41...0x46 or
    // 0x61...0x66, which `| 0x20` makes the latter.)
    const std::uint64_t lower = word | kOnes * 0x20;
    const std::uint64_t digits = (word + kOnes * (0x80 - 0x30)) & (kOnes * (0x80 + 0x39) - word);
    const std::uint64_t letters = (lower + kOnes * (0x80 - 0x61)) & (kOnes * (0x80 + 0x66) - lower);
    if ((word & kHigh) != 0 || ((digits | letters) & kHigh) != kHigh) {
        return std::nullopt;
    }
    std::uint64_t value = (word & kOnes * 0x0F) + ((letters & kHigh) >> 7) * 9;
    value = (value & 0x000F000F000F000Full) << 4 | (value >> 8 & 0x000F000F000F000Full);
    value = (value & 0x000000FF000000FFull) << 8 | (value >> 16 & 0x000000FF000000FFull);
    return static_cast<std::uint32_t>((value & 0xFFFF) << 16 | (value >> 32 & 0xFFFF));
}

}  // namespace detail

// The digests of an N line (`line`, whole), each appended to `digests`;
// false where one is no number of 64 bits in hexadecimal. A link reads a
// million: read here as they stand, without parting the line into fields
// first.
inline bool ReadDigests(std::string_view line, std::vector<std::uint64_t>& digests)
{
    if (line.empty() || line[0] != Of(Line::Unrecorded).letter || (line.size() > 1 && line[1] != '\t')) {
        return false;
    }
    for (std::size_t at = 1; at < line.size();) {
        const std::size_t first = ++at;  // (past the tab)
        const std::size_t rest = line.size() - first;
        std::optional<std::uint32_t> high, low;
        if (rest >= 16 && (rest == 16 || line[first + 16] == '\t')) {
            std::uint64_t halves[2];
            std::memcpy(halves, line.data() + first, sizeof halves);
            high = detail::EightHexDigits(halves[0]);
            low = detail::EightHexDigits(halves[1]);
        }
        std::uint64_t digest = 0;
        if (high && low) {
            digest = std::uint64_t{*high} << 32 | *low;
            at += 16;
        } else {
            at = std::min(line.find('\t', first), line.size());
            const auto [after, error] = std::from_chars(line.data() + first, line.data() + at, digest, 16);
            if (at == first || error != std::errc() || after != line.data() + at) {
                return false;
            }
        }
        digests.push_back(digest);
    }
    return true;
}

// The record as assembly at file scope, which puts it in the object's
// section kSection: each of its lines a string of its own, in which a byte
// other than a printable character (or a quote or backslash) is written in
// octal.
inline std::string Assembly(std::string_view record)
{
    std::string out = ".pushsection ";
    out += kSection;
    out += ",\"e\",@progbits\n.ascii \"";
    out.reserve(record.size() + record.size() / 8);
    for (const char c : record) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte < 127 && c != '"' && c != '\\') {
            out += c;
        } else {
            out += '\\';
            out += static_cast<char>('0' + (byte >> 6));
            out += static_cast<char>('0' + ((byte >> 3) & 7));
            out += static_cast<char>('0' + (byte & 7));
        }
        if (c == '\n') {
            out += "\"\n.ascii \"";
        }
    }
    out += "\"\n.popsection\n";
    return out;
}

// The record that Assembly put in the assembly (that of a module of bitcode,
// with the source's own before or after it); none where it holds none, or
// not as Assembly writes it.
inline std::optional<std::string> FromAssembly(std::string_view assembly)
{
    std::string head = ".pushsection ";
    head += kSection;
    head += ",\"e\",@progbits\n";
    std::size_t at = assembly.find(head);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    at += head.size();
    std::string record;
    constexpr std::string_view kString = ".ascii \"";
    while (assembly.substr(at).starts_with(kString)) {
        at += kString.size();
        while (at < assembly.size() && assembly[at] != '"') {
            if (assembly[at] != '\\') {
                record += assembly[at++];
                continue;
            }
            if (at + 3 >= assembly.size()) {
                return std::nullopt;
            }
            const auto digit = [&](std::size_t n) { return static_cast<unsigned>(assembly[at + n] - '0'); };
            if (digit(1) > 3 || digit(2) > 7 || digit(3) > 7) {
                return std::nullopt;
            }
            record += static_cast<char>(digit(1) << 6 | digit(2) << 3 | digit(3));
            at += 4;
        }
        if (!assembly.substr(at).starts_with("\"\n")) {
            return std::nullopt;
        }
        at += 2;
    }
    if (!assembly.substr(at).starts_with(".popsection")) {
        return std::nullopt;
    }
    return record;
}

}  // namespace record
