//===- Comparing.cpp - Which definitions break the rule, and how --------===//

#include "Comparing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// The ways in which two copies of one definition can differ, in the order in
// which they are told apart.
enum class Way {
    Place,
    Size,
    Type,
    Alignment,
    Storage,
    Layout,
    Meanings,
    Own,
    Parameters,
    Tokens,
    FloatingPoint,
    Shared,
    Types
};

// Copies alike in the way that told them apart, each group by its first.
struct Group {
    const Copy* first;
    std::vector<std::size_t> objects;
};

// Adds objects to a list, each once.
void Add(std::vector<std::size_t>& objects, const std::vector<std::size_t>& more)
{
    if (objects.empty()) {
        objects = more;  // (a copy's objects are each once)
        return;
    }
    for (const std::size_t object : more) {
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) {
            objects.push_back(object);
        }
    }
}

std::string Listed(const std::set<std::string>& sources)
{
    return ::Listed(std::vector<std::string>(sources.begin(), sources.end()));
}

std::set<std::string> SourcesOf(const std::vector<std::size_t>& objects, const Copies& link)
{
    std::set<std::string> sources;
    for (const std::size_t object : objects) {
        sources.insert(link.objects[object].source);
    }
    return sources;
}

// "(in A.cpp)" or "(included by A.cpp, B.cpp)": the sources that bring a place.
std::string Sources(const Place& place, const std::vector<std::size_t>& objects, const Copies& link)
{
    const std::set<std::string> sources = SourcesOf(objects, link);
    const bool elsewhere = sources.size() != 1 || *sources.begin() != place.file;
    return (elsewhere ? " (included by " : " (in ") + Listed(sources) + ')';
}
std::string Sources(const Group& group, const Copies& link) { return Sources(group.first->place, group.objects, link); }

// Each way: whether a copy holds the fact (a copy that does not is not told
// apart by it), whether two copies are alike in it, and how the error and
// each note say it.
struct WayOf {
    Way way;
    bool (*known)(const Copy&);
    bool (*same)(const Copy&, const Copy&, Paths&);
    const char* error;
    const char* note;
};

const WayOf kWays[] = {
    {Way::Place,
     [](const Copy& copy) { return copy.placed; },
     [](const Copy& a, const Copy& b, Paths& paths) {
         return a.place == b.place || (a.place.line == b.place.line && paths.SameText(a.place.file, b.place.file));
     },
     "",
     "defined here too"},
    {Way::Size,
     [](const Copy& copy) { return copy.size.has_value(); },
     [](const Copy& a, const Copy& b, Paths&) { return *a.size == *b.size; },
     ", and with other sizes",
     ""},
    {Way::Type,
     [](const Copy&) { return true; },
     [](const Copy& a, const Copy& b, Paths&) { return a.type == b.type; },
     " and with another type",
     "with another type"},
    {Way::Alignment,
     [](const Copy&) { return true; },
     [](const Copy& a, const Copy& b, Paths&) { return a.align == b.align; },
     " and with another alignment",
     "with another alignment"},
    {Way::Storage,
     [](const Copy&) { return true; },
     [](const Copy& a, const Copy& b, Paths&) {
         return (a.storage == Storage::Plain) == (b.storage == Storage::Plain);
     },
     " and without `inline` in one source",
     "defined otherwise"},
    {Way::Layout,
     [](const Copy& copy) { return copy.layout != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.layout == b.layout; },
     " and with other members",
     "with other members"},
    {Way::Meanings,
     [](const Copy&) { return true; },
     [](const Copy& a, const Copy& b, Paths&) { return a.meanings == b.meanings; },
     " and under options that give its types other meanings",
     "under other options"},
    // (Not a grouping: a copy that uses an entity of its source's own is a
    // clash in itself; OwnClash says it.)
    {Way::Own,
     [](const Copy& copy) { return !copy.own.empty(); },
     [](const Copy&, const Copy&, Paths&) { return true; },
     " and uses what each source holds of its own",
     ""},
    // (A template's parameters before its tokens: what a default argument
    // means, where each source's tokens are the same.)
    {Way::Parameters,
     [](const Copy& copy) { return copy.parameters != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.parameters == b.parameters; },
     " and with other template parameters",
     "with other template parameters"},
    // (A definition that a source read from a precompiled header has no
    // tokens of its own there: compared by the rest. Tokens spelt otherwise
    // that mean the same, `unsigned` and `unsigned int`, are one: the later
    // ways compare what their names and types mean.)
    {Way::Tokens,
     [](const Copy& copy) { return copy.tokens != 0; },
     [](const Copy& a, const Copy& b, Paths&) {
         return a.tokens == b.tokens || (a.meaning != 0 && a.meaning == b.meaning);
     },
     " and with other tokens",
     "with other tokens"},
    // (After the tokens: a pragma in the definition's body differs there
    // first; one before it, in what its operations follow.)
    {Way::FloatingPoint,
     [](const Copy&) { return true; },
     [](const Copy& a, const Copy& b, Paths&) { return a.floatingPoint == b.floatingPoint; },
     " and under other floating-point pragmas",
     "under other floating-point pragmas"},
    {Way::Shared,
     [](const Copy& copy) { return copy.shared != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.shared == b.shared; },
     " and refers to other entities",
     "referring to other entities"},
    // (What its tokens mean where no name's meaning says it: an overload's
    // result, a default template argument's instance.)
    {Way::Types,
     [](const Copy& copy) { return copy.types != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.types == b.types; },
     " and names other types",
     "naming other types"},
};

// (One row for each way, in the enumeration's order.)
static_assert(std::size(kWays) == static_cast<std::size_t>(Way::Types) + 1);
const WayOf& Of(Way way) { return kWays[static_cast<std::size_t>(way)]; }

const char* ErrorWording(Way way) { return Of(way).error; }

const char* NoteWording(Way way) { return Of(way).note; }

// The copies that hold the way's fact, grouped by it.
std::vector<Group> Grouped(const std::vector<Copy>& copies, const WayOf& way, Paths& paths)
{
    std::vector<Group> groups;
    for (const Copy& copy : copies) {
        if (!way.known(copy)) {
            continue;
        }
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return way.same(*g.first, copy, paths); });
        if (group == groups.end()) {
            groups.push_back({&copy, {}});
            group = groups.end() - 1;
        }
        Add(group->objects, copy.objects);
    }
    return groups;
}

std::string Quoted(const std::string& text) { return '`' + text + '`'; }

// The words for each fact's value, in the enumeration's order.
constexpr const char* kUses[] = {"calls", "takes the address of", "uses", "names"};
constexpr const char* kEntities[] = {
    "function", "variable", "member", "enumeration", "typedef", "alias", "enumerator", "type", "class template"};
static_assert(std::size(kUses) == static_cast<std::size_t>(Use::Names) + 1);
static_assert(std::size(kEntities) == static_cast<std::size_t>(Entity::ClassTemplate) + 1);

std::string Words(Use use) { return kUses[static_cast<std::size_t>(use)]; }
std::string Words(Entity entity) { return kEntities[static_cast<std::size_t>(entity)]; }

// "a function", "an enumeration".
std::string WithArticle(Entity entity)
{
    const std::string word = Words(entity);
    return (std::string_view("aeiou").find(word.front()) != std::string_view::npos ? "an " : "a ") + word;
}

std::string Words(const LayoutPart& part)
{
    switch (part.part) {
    case Part::Size:
        return "a size of " + std::to_string(part.size) + " bytes, aligned to " + std::to_string(part.align);
    case Part::Base:
        return "base " + Quoted(part.type) + " at byte " + std::to_string(part.offset);
    case Part::Member:
        return "member " + Quoted(part.name) + " of type " + Quoted(part.type) + " at byte " +
               std::to_string(part.offset);
    case Part::BitField:
        return "member " + Quoted(part.name) + " of type " + Quoted(part.type) + " of " + std::to_string(part.width) +
               " bits at bit " + std::to_string(part.offset);
    case Part::Underlying:
        return "underlying type " + Quoted(part.type);
    case Part::Enumerator:
        return "enumerator " + Quoted(part.name) + " of value " + part.value;
    }
    return "";
}

// A token, or the name of a function's parameter, which the record spells
// by its place in the list (`@1`).
std::string Said(const Token& token)
{
    return token.text.starts_with('@') ? "the name of parameter " + token.text.substr(1)
                                       : "the token " + Quoted(token.text);
}

std::string Words(const Token& token) { return Said(token) + " at " + Formatted(token.place); }

std::string Words(const Declared& declared)
{
    switch (declared.said) {
    case Said::NoReturn:
        return "`[[noreturn]]`";
    case Said::NoExcept:
        return "`noexcept`";
    case Said::DefaultArgument:
        return "argument " + std::to_string(declared.argument) + " defaulting to " + Quoted(declared.value);
    case Said::Attribute:
        return Quoted(declared.value);
    case Said::ThreadLocal:
        return "`thread_local`";
    case Said::Type:
        return "of type " + Quoted(declared.value);
    }
    return "";
}

std::string Words(const std::string& type) { return "the type " + Quoted(type); }

// "parameter 1 `A`, a type defaulting to `int`".
std::string Words(const TemplateParameter& parameter)
{
    std::string said = "parameter " + std::to_string(parameter.index) +
                       (parameter.name.empty() ? std::string() : ' ' + Quoted(parameter.name)) + ", a " +
                       (parameter.pack ? "pack of " : "");
    switch (parameter.parameter) {
    case Parameter::Type:
        said += parameter.pack ? "types" : "type";
        break;
    case Parameter::Value:
        said += (parameter.pack ? "values of type " : "value of type ") + Quoted(parameter.type);
        break;
    case Parameter::Template:
        said += parameter.pack ? "templates" : "template";
        break;
    }
    return parameter.defaultTo.empty() ? said : said + " defaulting to " + Quoted(parameter.defaultTo);
}

std::string Words(const Reference& reference)
{
    switch (reference.refers) {
    case Refers::Value:
        return Quoted(reference.name) + " of value " + reference.meaning;
    case Refers::Means:
        return "the " + Words(reference.entity) + ' ' + Quoted(reference.name) +
               (reference.entity == Entity::Enumerator      ? " of value " + reference.meaning
                : reference.entity == Entity::ClassTemplate ? " deduced by its guides as " + Quoted(reference.meaning)
                                                            : " naming " + Quoted(reference.meaning));
    case Refers::Shared: {
        // (The type that its declaration gives it is said where it is
        // what differs: ReferenceOf.)
        std::string said = Quoted(reference.name);
        const char* separator = " declared ";
        for (const Declared& declared : reference.declared) {
            if (declared.said != Said::Type) {
                said += separator + Words(declared);
                separator = ", ";
            }
        }
        return said;
    }
    }
    return "";
}

// The first fact of two lists that differs: ": <other's>, where the first
// has <first's>".
template <typename Fact> std::string FirstOf(const std::vector<Fact>& first, const std::vector<Fact>& other)
{
    const auto [a, b] = std::mismatch(first.begin(), first.end(), other.begin(), other.end());
    const auto said = [](const std::vector<Fact>& facts, auto fact) {
        return fact == facts.end() ? std::string("nothing more") : Words(*fact);
    };
    return ": " + said(other, b) + ", where the first has " + said(first, a);
}

// The type that a reference's declaration gives it, if any.
const Declared* TypeOf(const Reference& reference)
{
    const auto type = std::find_if(reference.declared.begin(), reference.declared.end(), [](const Declared& declared) {
        return declared.said == Said::Type;
    });
    return type != reference.declared.end() ? &*type : nullptr;
}

// The first of two lists of references that differs; where the two read
// alike by name, by the type that each one's declaration gives it where
// that differs, or else (two instances printed alike, or one called where
// the other's address is taken) each as recorded whole: how it is used, and
// its key.
std::string FirstReference(const std::vector<Reference>& first, const std::vector<Reference>& other)
{
    const auto [a, b] = std::mismatch(first.begin(), first.end(), other.begin(), other.end());
    if (a == first.end() || b == other.end() || Words(*a) != Words(*b) || a->refers != Refers::Shared ||
        b->refers != Refers::Shared) {
        return FirstOf(first, other);
    }
    const Declared* const firstType = TypeOf(*a);
    const Declared* const otherType = TypeOf(*b);
    if (firstType != nullptr && otherType != nullptr && firstType->value != otherType->value) {
        return ": " + Words(*b) + ' ' + Words(*otherType) + ", where the first has " + Words(*a) + ' ' +
               Words(*firstType);
    }
    const auto whole = [](const Reference& reference) {
        return Words(reference.use) + ' ' + Words(reference) + " (by its key " + Quoted(reference.meaning) + ')';
    };
    return ": " + whole(*b) + ", where the first " + whole(*a);
}

// The macro whose expansion holds the token at `index`, or that expands to
// nothing there; none where the token is the definition's own.
const Expansion* ExpandedAt(const Detail& detail, std::size_t index)
{
    for (const Expansion& expansion : detail.expansions) {
        if (index >= expansion.first && (index < expansion.first + expansion.count || index == expansion.first)) {
            return &expansion;
        }
    }
    return nullptr;
}

// Spellings that mean one thing: where copies' tokens differ and what they
// mean does not agree, their notes name a real difference, not the first
// token spelt otherwise. A few cheap rules tell such runs: an alternative
// token and its symbol (`and`, `&&`), numbers of one value and type (`0x10`,
// `16`; `1.0`, `1e0`), characters of one value (`'A'`, `'\x41'`), strings
// that join into the same text (`"ab"`, `"a" "b"`), and keywords that name
// one type (`unsigned`, `unsigned int`; `const int`, `int const`).

// An alternative token or digraph as its symbol.
std::string_view Symbol(std::string_view token)
{
    static constexpr std::pair<std::string_view, std::string_view> kAlternatives[] = {{"and", "&&"},
                                                                                      {"or", "||"},
                                                                                      {"not", "!"},
                                                                                      {"bitand", "&"},
                                                                                      {"bitor", "|"},
                                                                                      {"xor", "^"},
                                                                                      {"compl", "~"},
                                                                                      {"and_eq", "&="},
                                                                                      {"or_eq", "|="},
                                                                                      {"xor_eq", "^="},
                                                                                      {"not_eq", "!="},
                                                                                      {"<%", "{"},
                                                                                      {"%>", "}"},
                                                                                      {"<:", "["},
                                                                                      {":>", "]"},
                                                                                      {"%:", "#"},
                                                                                      {"%:%:", "##"}};
    for (const auto& [alternative, symbol] : kAlternatives) {
        if (token == alternative) {
            return symbol;
        }
    }
    return token;
}

// A number's value and what makes its type: its suffix in lower case, and
// whether it is of a floating type. None where it is no number, or one that
// these rules do not read (a user's suffix, too large a value).
struct Number {
    bool floating = false;
    std::string suffix;
    std::uint64_t whole = 0;
    long double real = 0;

    bool operator==(const Number&) const = default;
};

std::optional<Number> NumberOf(std::string_view token)
{
    if (token.empty() ||
        !(std::isdigit(static_cast<unsigned char>(token[0])) ||
          (token[0] == '.' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))))) {
        return std::nullopt;
    }
    std::string text;
    for (const char c : token) {
        if (c != '\'') {
            text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    const bool hex = text.starts_with("0x");
    const bool binary = text.starts_with("0b");
    Number number;
    number.floating = text.find('.') != std::string::npos ||
                      (hex ? text.find('p') != std::string::npos : !binary && text.find('e') != std::string::npos);
    std::size_t end = text.size();
    const std::string_view suffixes = number.floating ? "fl" : "ulz";
    while (end > 0 && suffixes.find(text[end - 1]) != std::string_view::npos) {
        --end;
    }
    number.suffix = text.substr(end);
    std::sort(number.suffix.begin(), number.suffix.end());
    text.resize(end);
    if (number.floating) {
        char* after = nullptr;
        number.real = std::strtold(text.c_str(), &after);
        if (after != text.c_str() + text.size()) {
            return std::nullopt;
        }
        // (As its type holds it: `1.0` and `1.00000000000000000001` are one double.)
        number.real = number.suffix == "f"   ? static_cast<float>(number.real)
                      : number.suffix == "l" ? number.real
                                             : static_cast<double>(number.real);
        return number;
    }
    const int base = hex ? 16 : binary ? 2 : text.size() > 1 && text[0] == '0' ? 8 : 10;
    const std::size_t digits = base == 16 || base == 2 ? 2 : 0;
    const auto [at, error] = std::from_chars(text.data() + digits, text.data() + text.size(), number.whole, base);
    // (Up to the largest `int`, whose type its suffix alone sets in any base.)
    if (error != std::errc() || at != text.data() + text.size() || number.whole > 0x7fffffff) {
        return std::nullopt;
    }
    return number;
}

// A character's or a string's prefix (`u8`, `L`...), and its text's code
// units with its escapes read. None where the token is neither, or has a
// user's suffix.
struct Text {
    std::string prefix;
    std::vector<std::uint32_t> units;
};

std::optional<Text> TextOf(std::string_view token, char quote)
{
    Text text;
    const std::size_t open = token.find(quote);
    if (open == std::string_view::npos || open > 3 || token.size() < open + 2 || token.back() != quote) {
        return std::nullopt;
    }
    text.prefix = token.substr(0, open);
    const bool raw = !text.prefix.empty() && text.prefix.back() == 'R';
    if (raw) {
        text.prefix.pop_back();
    }
    if (text.prefix != "" && text.prefix != "u8" && text.prefix != "u" && text.prefix != "U" && text.prefix != "L") {
        return std::nullopt;
    }
    std::string_view body = token.substr(open + 1, token.size() - open - 2);
    if (raw) {
        const std::size_t paren = body.find('(');
        if (paren == std::string_view::npos || body.size() < 2 * paren + 2) {
            return std::nullopt;
        }
        for (const char c : body.substr(paren + 1, body.size() - 2 * paren - 2)) {
            text.units.push_back(static_cast<unsigned char>(c));
        }
        return text;
    }
    for (std::size_t at = 0; at < body.size();) {
        if (body[at] != '\\' || at + 1 >= body.size()) {
            text.units.push_back(static_cast<unsigned char>(body[at++]));
            continue;
        }
        const char escape = body[at + 1];
        at += 2;
        constexpr std::string_view kSimple = "abfnrtv";
        constexpr std::string_view kValues = "\a\b\f\n\r\t\v";
        if (const std::size_t simple = kSimple.find(escape); simple != std::string_view::npos) {
            text.units.push_back(static_cast<unsigned char>(kValues[simple]));
            continue;
        }
        const int base = escape == 'x'                    ? 16
                         : escape == 'u' || escape == 'U' ? 16
                         : escape >= '0' && escape <= '7' ? 8
                                                          : 0;
        if (base == 0) {
            text.units.push_back(static_cast<unsigned char>(escape));  // \\ \' \" \?
            continue;
        }
        const std::size_t most = escape == 'x' ? body.size() : escape == 'u' ? 4 : escape == 'U' ? 8 : 2;
        const std::size_t from = base == 8 ? at - 1 : at;
        std::size_t to = from;
        while (to < body.size() && to - from < (base == 8 ? 3 : most) &&
               std::isxdigit(static_cast<unsigned char>(body[to])) &&
               (base == 16 || (body[to] >= '0' && body[to] <= '7'))) {
            ++to;
        }
        std::uint32_t value = 0;
        if (std::from_chars(body.data() + from, body.data() + to, value, base).ec != std::errc()) {
            return std::nullopt;
        }
        text.units.push_back(value);
        at = to;
    }
    return text;
}

// A character's value, where its text is one code unit.
std::optional<Text> CharacterOf(std::string_view token)
{
    std::optional<Text> character = TextOf(token, '\'');
    if (!character || character->units.size() != 1 || (character->prefix.empty() && character->units[0] > 0x7f)) {
        return std::nullopt;
    }
    return character;
}

// The keywords that a type's name is made of, with its qualifiers.
bool TypeKeyword(std::string_view token)
{
    static constexpr std::string_view kWords[] = {"signed",
                                                  "unsigned",
                                                  "short",
                                                  "long",
                                                  "int",
                                                  "char",
                                                  "float",
                                                  "double",
                                                  "bool",
                                                  "void",
                                                  "wchar_t",
                                                  "char8_t",
                                                  "char16_t",
                                                  "char32_t",
                                                  "const",
                                                  "volatile",
                                                  "__int128"};
    return std::find(std::begin(kWords), std::end(kWords), token) != std::end(kWords);
}

// The type that a run of such keywords names, with its qualifiers: one text
// however they are ordered or what they leave implicit (`int` of
// `unsigned`, `signed` of `long`). Empty where it names no type (qualifiers alone).
std::string TypeNamed(const std::vector<Token>& tokens, std::size_t from, std::size_t to)
{
    std::map<std::string_view, unsigned> count;
    for (std::size_t at = from; at < to; ++at) {
        ++count[tokens[at].text];
    }
    const bool isUnsigned = count["unsigned"] > 0;
    std::string type;
    if (count["char"] > 0) {
        type = isUnsigned ? "unsigned char" : count["signed"] > 0 ? "signed char" : "char";
    } else if (count["double"] > 0) {
        type = count["long"] > 0 ? "long double" : "double";
    } else {
        for (const std::string_view own : {"float", "bool", "void", "wchar_t", "char8_t", "char16_t", "char32_t"}) {
            if (count[own] > 0) {
                type = own;
            }
        }
        if (type.empty() && count["const"] + count["volatile"] < to - from) {
            const std::string size = count["__int128"] > 0 ? "__int128"
                                     : count["short"] > 0  ? "short"
                                     : count["long"] > 1   ? "long long"
                                     : count["long"] > 0   ? "long"
                                                           : "int";
            type = (isUnsigned ? "unsigned " : "") + size;
        }
    }
    if (type.empty()) {
        return type;
    }
    return std::string(count["const"] > 0 ? "const " : "") + (count["volatile"] > 0 ? "volatile " : "") + type;
}

// Where two runs of tokens that differ only in spelling end, from the first
// tokens that differ (`a` of first, `b` of other; `same` tokens before them
// are the same in both); none where these rules do not tell them one.
std::optional<std::pair<std::size_t, std::size_t>> SpeltOtherwise(const std::vector<Token>& first, std::size_t a,
                                                                  const std::vector<Token>& other, std::size_t b,
                                                                  std::size_t same)
{
    const std::string& x = first[a].text;
    const std::string& y = other[b].text;
    if (Symbol(x) == Symbol(y)) {
        return std::pair(a + 1, b + 1);
    }
    if (const auto one = NumberOf(x), two = NumberOf(y); one && two) {
        return *one == *two ? std::optional(std::pair(a + 1, b + 1)) : std::nullopt;
    }
    if (const auto one = CharacterOf(x), two = CharacterOf(y); one && two) {
        return one->prefix == two->prefix && one->units == two->units ? std::optional(std::pair(a + 1, b + 1))
                                                                      : std::nullopt;
    }
    // Strings that join into one: each run's strings, to its last.
    const auto joined = [](const std::vector<Token>& tokens, std::size_t& at) -> std::optional<Text> {
        Text all;
        for (; at < tokens.size(); ++at) {
            std::optional<Text> text = TextOf(tokens[at].text, '"');
            if (!text) {
                break;
            }
            if (!text->prefix.empty() && !all.prefix.empty() && text->prefix != all.prefix) {
                return std::nullopt;
            }
            all.prefix = text->prefix.empty() ? all.prefix : text->prefix;
            all.units.insert(all.units.end(), text->units.begin(), text->units.end());
        }
        return all;
    };
    if (std::size_t endA = a, endB = b; TextOf(x, '"') && TextOf(y, '"')) {
        const auto one = joined(first, endA), two = joined(other, endB);
        return one && two && one->prefix == two->prefix && one->units == two->units
                   ? std::optional(std::pair(endA, endB))
                   : std::nullopt;
    }
    // Keywords that name one type, from the run's first (which may be before
    // the tokens that differ) to its last in each.
    if (!TypeKeyword(x) && !TypeKeyword(y)) {
        return std::nullopt;
    }
    std::size_t start = 0;
    while (start < same && TypeKeyword(first[a - start - 1].text)) {
        ++start;
    }
    std::size_t endA = a, endB = b;
    while (endA < first.size() && TypeKeyword(first[endA].text)) {
        ++endA;
    }
    while (endB < other.size() && TypeKeyword(other[endB].text)) {
        ++endB;
    }
    const std::string one = TypeNamed(first, a - start, endA);
    if (one.empty() || one != TypeNamed(other, b - start, endB)) {
        return std::nullopt;
    }
    return std::pair(endA, endB);
}

// The first tokens of two copies that differ in more than their spelling,
// each by its index; where every difference is one of spelling (as far as
// the rules tell), the first that differs.
std::pair<std::size_t, std::size_t> FirstDifference(const std::vector<Token>& first, const std::vector<Token>& other)
{
    std::size_t a = 0, b = 0, same = 0;
    while (a < first.size() && b < other.size()) {
        if (first[a] == other[b]) {
            ++a, ++b, ++same;
        } else if (const auto ends = SpeltOtherwise(first, a, other, b, same)) {
            std::tie(a, b) = *ends;
            same = 0;
        } else {
            return {a, b};
        }
    }
    if (a < first.size() || b < other.size()) {
        return {a, b};
    }
    const auto [x, y] = std::mismatch(first.begin(), first.end(), other.begin(), other.end());
    return {static_cast<std::size_t>(x - first.begin()), static_cast<std::size_t>(y - other.begin())};
}

// The first token that differs in more than its spelling, each at its line;
// where it is in a macro's expansion, said by the macro that the line names
// (`assert`, not the tokens that it expands to).
std::string FirstToken(const Detail& first, const Detail& other)
{
    const auto [atFirst, atOther] = FirstDifference(first.tokens, other.tokens);
    const Expansion* const inFirst = ExpandedAt(first, atFirst);
    const Expansion* const inOther = ExpandedAt(other, atOther);
    // The token at the index, within the expansion where there is one.
    const auto token = [](const Detail& detail, std::size_t at, const Expansion* expansion) {
        if (at >= detail.tokens.size() || (expansion != nullptr && at >= expansion->first + expansion->count)) {
            return std::string("nothing more");
        }
        return Said(detail.tokens[at]);
    };
    const auto macro = [](const Expansion& expansion) {
        return "the macro " + Quoted(expansion.macro) + " at " + Formatted(expansion.place);
    };
    if (inFirst != nullptr && inOther != nullptr && inFirst->macro == inOther->macro &&
        inFirst->place.line == inOther->place.line) {
        return ": " + macro(*inOther) + " expands to other tokens: " + token(other, atOther, inOther) +
               ", where the first has " + token(first, atFirst, inFirst);
    }
    const auto said = [&](const Detail& detail, std::size_t at, const Expansion* expansion) {
        if (expansion != nullptr) {
            const std::string expanded = token(detail, at, expansion);
            return expanded == "nothing more" ? macro(*expansion) + ", which expands to nothing more"
                                              : expanded + " of " + macro(*expansion);
        }
        return at >= detail.tokens.size() ? std::string("nothing more") : Words(detail.tokens[at]);
    };
    return ": " + said(other, atOther, inOther) + ", where the first has " + said(first, atFirst, inFirst);
}

std::string Words(Sign sign)
{
    return sign == Sign::Signed ? "signed" : sign == Sign::Unsigned ? "unsigned" : "unread";
}

// The first type that the copies' options give another meaning: "`char`
// signed here, unsigned there".
std::string FirstMeaning(const TypeMeanings& first, const TypeMeanings& other)
{
    const auto said = [](const std::string& subject, const std::string& here, const std::string& there) {
        return ": " + subject + ' ' + here + " here, " + there + " there";
    };
    if (first.plainChar != other.plainChar) {
        return said("`char`", Words(first.plainChar), Words(other.plainChar));
    }
    if (first.u8Text != other.u8Text) {
        const auto text = [](U8Text text) {
            return text == U8Text::OfChar8  ? std::string("of type `char8_t`")
                   : text == U8Text::OfChar ? std::string("of type `char`")
                                            : std::string("unread");
        };
        return said("`u8` text", text(first.u8Text), text(other.u8Text));
    }
    if (first.wideChar != other.wideChar || first.wideCharBytes != other.wideCharBytes) {
        const auto wide = [](const TypeMeanings& meanings) {
            return meanings.wideCharBytes == 0
                       ? std::string("unread")
                       : "of " + std::to_string(meanings.wideCharBytes) + " bytes, " + Words(meanings.wideChar);
        };
        return said("`wchar_t`", wide(first), wide(other));
    }
    const auto longDouble = [](const TypeMeanings& meanings) {
        return meanings.longDoubleBytes == 0 ? std::string("unread")
                                             : "of " + std::to_string(meanings.longDoubleBytes) + " bytes with " +
                                                   std::to_string(meanings.longDoublePrecision) + " bits of precision";
    };
    return said("`long double`", longDouble(first), longDouble(other));
}

// What a copy's notes say (none where its front end gives none).
const Detail& DetailOf(const Copy& copy)
{
    static const Detail kNone;
    return copy.detail != nullptr ? *copy.detail : kNone;
}

std::string Details(Way way, const Copy& first, const Copy& other)
{
    switch (way) {
    case Way::Place:
    case Way::Size:
    case Way::Own:
        return "";
    case Way::Type:
        // (As written where that differs; else as the language reads it.)
        if (first.written != other.written) {
            return ": " + Quoted(first.written) + " here, " + Quoted(other.written) + " there";
        }
        return ": " + Quoted(first.written) + " as " + Quoted(first.type) + " here, as " + Quoted(other.type) +
               " there";
    case Way::Alignment:
        return ": aligned to " + std::to_string(first.align) + " here, to " + std::to_string(other.align) + " there";
    case Way::Storage: {
        const auto how = [](const Copy& copy) {
            return copy.storage == Storage::Plain ? std::string("without `inline`") : std::string("inline");
        };
        return ": " + how(first) + " here, " + how(other) +
               " there, so that each source's initialiser runs on the one variable";
    }
    case Way::Layout:
        return FirstOf(DetailOf(first).layout, DetailOf(other).layout);
    case Way::Parameters:
        return FirstOf(DetailOf(first).parameters, DetailOf(other).parameters);
    case Way::Meanings:
        return FirstMeaning(first.meanings, other.meanings);
    case Way::Tokens:
        return FirstToken(DetailOf(first), DetailOf(other));
    case Way::FloatingPoint: {
        const auto settings = [](const Copy& copy) {
            std::string said;
            for (const std::string& setting : copy.floatingPoint) {
                said += (said.empty() ? "" : ", ") + Quoted(setting);
            }
            return said.empty() ? std::string("none") : said;
        };
        return ": " + settings(first) + " here, " + settings(other) + " there";
    }
    case Way::Shared:
        return FirstReference(DetailOf(first).references, DetailOf(other).references);
    case Way::Types:
        return FirstOf(DetailOf(first).types, DetailOf(other).types);
    }
    return "";
}

std::string Thing(const Copy& copy)
{
    if (copy.kind == Kind::Class || copy.kind == Kind::Enumeration) {
        return "type " + Quoted(copy.name);
    }
    return (copy.kind == Kind::Concept ? "concept " : "") + Quoted(copy.name);
}

// A shared definition that uses what a source holds of its own: a note for
// each such entity, naming the sources whose copies use it where not all do
// (the others' copies use what is shared).
Problem OwnClash(std::string error, const Group& all, const std::vector<Copy>& copies, const Copies& link)
{
    std::vector<std::pair<const Own*, std::vector<std::size_t>>> owns;
    bool headerConstant = false, other = false;
    for (const Copy& copy : copies) {
        for (const Own& own : copy.own) {
            (own.declared == DeclaredIn::HeaderConstant ? headerConstant : other) = true;
            auto found = std::find_if(owns.begin(), owns.end(), [&](const auto& entry) { return *entry.first == own; });
            if (found == owns.end()) {
                owns.push_back({&own, {}});
                found = owns.end() - 1;
            }
            Add(found->second, copy.objects);
        }
    }
    std::vector<Diagnostic> notes;
    bool everyCopy = false;
    for (const auto& [own, objects] : owns) {
        std::string text = Words(own->use) + ' ' + Quoted(own->name) + ", " + WithArticle(own->entity);
        if (objects.size() < all.objects.size()) {
            const std::set<std::string> sources = SourcesOf(objects, link);
            text += " of its source's own, in the " + std::string(sources.size() > 1 ? "copies" : "copy") + " of " +
                    Listed(sources);
        } else {
            text += " of each source's own";
            everyCopy = true;
        }
        notes.push_back({all.first->place, Severity::Note, text});
    }
    error += everyCopy ? ErrorWording(Way::Own)
                       : " and uses, in some sources' copies, what the source holds "
                         "of its own";
    Problem problem(Diagnostic{all.first->place, Severity::Error, error + ": the linker keeps one definition for all"});
    problem.advice = OwnAdvice(all.first->name, headerConstant, other);
    problem.diagnostics.insert(problem.diagnostics.end(), notes.begin(), notes.end());
    return problem;
}

Problem Clash(Way way, const std::vector<Group>& groups, const Copies& link, const std::vector<Copy>* copies = nullptr)
{
    const Copy& first = *groups.front().first;
    std::string error = Thing(first) + " is defined here" + Sources(groups.front(), link);
    if (way == Way::Place) {
        const std::size_t others = groups.size() - 1;
        error += " and at " + std::to_string(others) + (others > 1 ? " other places" : " other place");
    } else if (way == Way::Size) {
        error += " with " + std::to_string(*first.size) + " bytes" + ErrorWording(way);
    } else if (way != Way::Own) {
        error += ErrorWording(way);
    }
    if (way == Way::Layout && first.kind == Kind::Enumeration) {
        error = Thing(first) + " is defined here" + Sources(groups.front(), link) + " and with other enumerators";
    }
    if (way == Way::Own) {
        return OwnClash(error, groups.front(), *copies, link);
    }
    Problem problem(Diagnostic{first.place, Severity::Error, error + ": the linker keeps one definition for all"});
    if (way == Way::Place || way == Way::Size) {
        problem.advice = PlaceAdvice(first.name);
    } else if (way == Way::Meanings) {
        problem.advice = "The options that set what the language's types are (`-funsigned-char`, `-fshort-wchar`, "
                         "`-mlong-double-64`, the `-std` or `-fchar8_t` that makes `u8` text `char8_t`) are the "
                         "target's, alike for every source that shares a definition, not one source's.";
    }
    for (auto group = groups.begin() + 1; group != groups.end(); ++group) {
        const std::string how = way == Way::Layout && first.kind == Kind::Enumeration ? "with other enumerators"
                                : way == Way::Size ? "with " + std::to_string(*group->first->size) + " bytes"
                                                   : NoteWording(way);
        problem.diagnostics.push_back(
            {group->first->place, Severity::Note, how + Sources(*group, link) + Details(way, first, *group->first)});
    }
    return problem;
}

// Whether a declaration gives an entity its definition's type: the same
// type, or for an array that the declaration gives no bound (`long[]`), the
// definition's with its bound.
bool DeclaresAsDefined(const Declaration& declared, const std::string& defined)
{
    if (declared.type == defined) {
        return true;
    }
    const std::size_t open = declared.type.find("[]");
    if (!declared.anyBound || open == std::string::npos ||
        defined.compare(0, open + 1, declared.type, 0, open + 1) != 0) {
        return false;
    }
    std::size_t close = open + 1;
    while (close < defined.size() && defined[close] >= '0' && defined[close] <= '9') {
        ++close;
    }
    return close > open + 1 && defined.compare(close, std::string::npos, declared.type, open + 1) == 0;
}

// A function or variable that objects declare with another type than the
// one that its definition has: every caller binds to the one definition,
// whatever type its source was told. (Where the definition's copies differ
// in their type, that clash is said.)
void JudgeDeclarations(const Copies& link, Judged& judged)
{
    std::vector<const std::pair<const std::string, std::vector<Declaration>>*> declared;
    for (const auto& entity : link.declarations) {
        declared.push_back(&entity);
    }
    std::sort(declared.begin(), declared.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* entity : declared) {
        const auto defined = link.definitions.find(entity->first);
        if (defined == link.definitions.end()) {
            continue;
        }
        const std::vector<Copy>& copies = defined->second;
        const Copy& definition = copies.front();
        if (definition.type.empty() ||
            std::any_of(copies.begin(), copies.end(), [&](const Copy& copy) { return copy.type != definition.type; })) {
            continue;
        }
        // The declarations of another type, grouped by their type and place.
        std::vector<std::pair<const Declaration*, std::vector<std::size_t>>> others;
        for (const Declaration& declaration : entity->second) {
            if (DeclaresAsDefined(declaration, definition.type)) {
                continue;
            }
            auto group = std::find_if(others.begin(), others.end(), [&](const auto& other) {
                return other.first->type == declaration.type && other.first->place == declaration.place;
            });
            if (group == others.end()) {
                others.push_back({&declaration, {declaration.object}});
            } else {
                group->second.push_back(declaration.object);
            }
        }
        if (others.empty()) {
            continue;
        }
        std::vector<std::size_t> definers;
        for (const Copy& copy : copies) {
            Add(definers, copy.objects);
        }
        Problem problem(Diagnostic{definition.place,
                                   Severity::Error,
                                   Thing(definition) + " is defined here" + Sources(definition.place, definers, link) +
                                       " with type " + Quoted(definition.type) +
                                       ", and declared with another type: every caller binds to the one definition"});
        for (const auto& [declaration, objects] : others) {
            problem.diagnostics.push_back({declaration->place,
                                           Severity::Note,
                                           "declared with another type" + Sources(declaration->place, objects, link) +
                                               ": " + Quoted(declaration->type) + " here, " + Quoted(definition.type) +
                                               " where it is defined"});
        }
        problem.advice = DeclarationAdvice();
        judged.problems.push_back(std::move(problem));
    }
}

}  // namespace

Judged JudgeCopies(const Copies& link, Paths& paths)
{
    Judged judged;
    // (In the keys' order, so that each link says its problems alike.)
    std::vector<const std::pair<const std::string, std::vector<Copy>>*> several;
    for (const auto& definition : link.definitions) {
        const std::vector<Copy>& copies = definition.second;
        if (std::any_of(copies.begin(), copies.end(), [&](const Copy& copy) {
                return copy.objects.size() > 1 || copy.objects != copies.front().objects;
            })) {
            several.push_back(&definition);
        }
    }
    std::sort(several.begin(), several.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* definition : several) {
        const std::vector<Copy>& copies = definition->second;
        ++judged.shared;
        const auto tokened = [](const Copy& copy) { return copy.tokens != 0; };
        if (std::any_of(copies.begin(), copies.end(), tokened) && !std::all_of(copies.begin(), copies.end(), tokened)) {
            ++judged.untokened;
        }
        for (const WayOf& way : kWays) {
            if (way.way == Way::Own) {
                const auto owning = std::find_if(copies.begin(), copies.end(), way.known);
                if (owning != copies.end()) {
                    // (Named once, with every source that shares it.)
                    Group all{&*owning, {}};
                    for (const Copy& copy : copies) {
                        Add(all.objects, copy.objects);
                    }
                    std::sort(all.objects.begin(), all.objects.end());
                    judged.problems.push_back(Clash(way.way, {all}, link, &copies));
                    break;
                }
                continue;
            }
            const std::vector<Group> groups = Grouped(copies, way, paths);
            if (groups.size() > 1) {
                judged.problems.push_back(Clash(way.way, groups, link));
                break;
            }
        }
    }
    JudgeDeclarations(link, judged);
    return judged;
}
