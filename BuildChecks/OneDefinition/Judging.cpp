#include "Judging.h"

#include "Demangled.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace {

// The definitions of one name that differ in one way, each with its objects,
// the first as the one the others are told from.
struct Variant {
    const Definition* definition;
    std::vector<std::size_t> objects;
};

struct Variants {
    Difference way = Difference::Place;
    std::vector<Variant> variants;  // none, or two and more
};

// How a name's definitions differ: by the first way in which any two do;
// empty where they are one definition. What an object does not say (no
// digest) is not told apart.
Variants Told(const std::vector<Definition>& definitions)
{
    for (std::size_t index = 0; index < kDifferences; ++index) {
        const auto way = static_cast<Difference>(index);
        const auto differ = [way](const Definition& a, const Definition& b) {
            return a[way] && b[way] && *a[way] != *b[way];
        };
        std::vector<Variant> variants;
        for (const Definition& definition : definitions) {
            auto same = std::find_if(
                variants.begin(), variants.end(), [&](const Variant& v) { return !differ(*v.definition, definition); });
            if (same == variants.end()) {
                variants.push_back({&definition, {definition.object}});
            } else if (std::find(same->objects.begin(), same->objects.end(), definition.object) ==
                       same->objects.end()) {
                same->objects.push_back(definition.object);
            }
        }
        if (variants.size() > 1) {
            return {way, std::move(variants)};
        }
    }
    return {};
}

// Where a definition is named: its place, or where its object does not say
// (what the compiler made, as a guard variable), its object's source.
Place NamedAt(const Variant& variant, const std::vector<Object>& objects)
{
    const Place& place = variant.definition->place;
    return place.file.empty() ? Place{objects[variant.objects.front()].source} : place;
}

// "(in A.cpp)" or "(included by A.cpp, B.cpp)": the sources that bring a place.
std::string Sources(const Variant& variant, const std::vector<Object>& objects)
{
    std::string text;
    bool elsewhere = false;
    for (const std::size_t object : variant.objects) {
        text += (text.empty() ? "" : ", ") + objects[object].source;
        elsewhere = elsewhere || objects[object].source != NamedAt(variant, objects).file;
    }
    return (elsewhere ? " (included by " : " (in ") + text + ')';
}

// The first line in which a copy's description differs from another's, said
// after the other's note; empty where either has none. Each line with its
// place in the source, where the debug information gives one and it is not
// where the copy is named (firstAt, otherAt).
std::string FirstDifference(const Descriptions& descriptions, const std::optional<Digest>& first,
                            const std::optional<Digest>& other, const Place& firstAt, const Place& otherAt)
{
    const auto a = first ? descriptions.find(*first) : descriptions.end();
    const auto b = other ? descriptions.find(*other) : descriptions.end();
    if (a == descriptions.end() || b == descriptions.end()) {
        return {};
    }
    const std::vector<std::string>& lines = a->second.lines;
    const std::vector<std::string>& others = b->second.lines;
    const auto [at, also] = std::mismatch(lines.begin(), lines.end(), others.begin(), others.end());
    const auto said = [](const Description& description, auto line, const Place& named) {
        if (line == description.lines.end()) {
            return std::string("nothing more");
        }
        const auto index = static_cast<std::size_t>(line - description.lines.begin());
        const bool placed = index < description.places.size() && !description.places[index].file.empty() &&
                            description.places[index] != named;
        return placed ? *line + " at " + Formatted(description.places[index]) : *line;
    };
    return ": " + said(b->second, also, otherAt) + ", where the first has " + said(a->second, at, firstAt);
}

// What the error says after "defined here (in A.cpp)", and what each note
// says before the sources that bring it, for each way.
struct Wording {
    const char* error;
    const char* note;
};
Wording WordingOf(Difference way)
{
    switch (way) {
    case Difference::Place:
        return {"", "defined here too"};
    case Difference::Size:
        return {"", ""};  // (the sizes themselves)
    case Difference::Layout:
        return {" and with other members", "with other members"};
    case Difference::Code:
        return {" and with other code or data", "with other code or data"};
    case Difference::Initialiser:
        return {" and with another initialiser", "with another initialiser"};
    case Difference::Unwinding:
        return {" and with other exception handling", "with other exception handling"};
    case Difference::Count:
        break;
    }
    return {"", ""};
}

// One clash, as a compiler names one: the error at the first definition's
// place, a note at each other's, each with the sources that bring it.
Problem Clash(const std::string& thing, const Variants& told, const Findings& findings)
{
    const std::vector<Variant>& variants = told.variants;
    const Definition& first = *variants.front().definition;
    const Wording wording = WordingOf(told.way);
    const std::size_t others = variants.size() - 1;
    std::string error = thing + " is defined here" + Sources(variants.front(), findings.objects);
    if (told.way == Difference::Place) {
        error += " and at " + std::to_string(others) + (others > 1 ? " other places" : " other place");
    } else if (told.way == Difference::Size) {
        error += " with " + std::to_string(*first[Difference::Size]) + " bytes, and with other sizes";
    } else {
        error += wording.error;
    }
    Problem problem(Diagnostic{NamedAt(variants.front(), findings.objects),
                               Severity::Error,
                               error + ": the linker keeps one definition for all"});
    problem.advice = "Each source's own helpers, types and constants go in its unnamed namespace (namespace { ... }); "
                     "what two sources share is defined once, in a header, the same for every source.";
    for (auto variant = variants.begin() + 1; variant != variants.end(); ++variant) {
        const Definition& other = *variant->definition;
        std::string note =
            told.way == Difference::Size ? "with " + std::to_string(*other[Difference::Size]) + " bytes" : wording.note;
        note += Sources(*variant, findings.objects);
        if (told.way == Difference::Initialiser && first.strong != other.strong) {
            // (A definition without inline has no guard: its source initialises
            // it with its own variables, and the inline copies' guard does not
            // keep that from running too.)
            const auto how = [](const Definition& d) {
                return d.strong ? "defined without `inline`, which no guard keeps from being initialised again"
                                : "inline, initialised under a guard";
            };
            note += std::string(": ") + how(other) + ", where the first is " + how(first);
        } else if (told.way != Difference::Place && told.way != Difference::Size) {
            note += FirstDifference(findings.descriptions,
                                    first[told.way],
                                    other[told.way],
                                    NamedAt(variants.front(), findings.objects),
                                    NamedAt(*variant, findings.objects));
        }
        problem.diagnostics.push_back({NamedAt(*variant, findings.objects), Severity::Note, std::move(note)});
    }
    return problem;
}

// Whether a name holds another as a whole name: a symbol of a type's function
// or instance holds the type's name.
bool Mentions(const std::string& name, const std::string& type)
{
    const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
    for (std::size_t at = name.find(type); at != std::string::npos; at = name.find(type, at + 1)) {
        const std::size_t end = at + type.size();
        if ((at == 0 || !identifier(name[at - 1])) && (end == name.size() || !identifier(name[end]))) {
            return true;
        }
    }
    return false;
}

// What an object lacks that a debug build judges by; empty where nothing.
std::string Lacks(const Object& object)
{
    std::string lacks = object.describesTypes ? "" : "describes no type";
    std::string optimised;
    switch (object.optimisation) {
    case Optimisation::Unrecorded:
        optimised = "does not record how it was optimised";
        break;
    case Optimisation::Optimised:
        optimised = "was compiled " + object.level;
        break;
    case Optimisation::Unoptimised:
        break;
    }
    return lacks.empty() || optimised.empty() ? lacks + optimised : lacks + " and " + optimised;
}

}  // namespace

std::vector<Problem> Unjudged(const Findings& findings, Judges judges)
{
    std::vector<Problem> problems;
    for (const Diagnostic& unreadable : findings.unreadable) {
        problems.emplace_back(unreadable);
    }
    // (A copy that no other object defines is compared with nothing.)
    for (const auto& [name, definitions] : findings.symbols) {
        for (const Definition& definition : definitions) {
            if (definitions.size() > 1 && !definition.unreadable.empty()) {
                const std::string& source = findings.objects[definition.object].source;
                problems.emplace_back(Diagnostic{definition.place.file.empty() ? Place{source} : definition.place,
                                                 Severity::Error,
                                                 '`' + Demangled(name.c_str()) + "` is not judged in the object of " +
                                                     source + ": " + definition.unreadable});
            }
        }
    }
    if (judges == Judges::All) {
        for (const Object& object : findings.objects) {
            if (const std::string lacks = Lacks(object); object.read && !lacks.empty()) {
                problems.emplace_back(
                    Diagnostic{{object.source},
                               Severity::Error,
                               "this build judges its objects' types and code, which needs full debug "
                               "information (-g) and no optimisation, and this object " +
                                   lacks});
            }
        }
    }
    return problems;
}

std::vector<std::pair<const Definition*, Difference>> ToDescribe(const Findings& findings)
{
    std::vector<std::pair<const Definition*, Difference>> copies;
    for (const auto& [name, definitions] : findings.symbols) {
        if (definitions.size() < 2) {
            continue;
        }
        const Variants told = Told(definitions);
        if (told.way != Difference::Code && told.way != Difference::Unwinding) {
            continue;
        }
        for (const Variant& variant : told.variants) {
            const std::optional<Digest>& digest = (*variant.definition)[told.way];
            if (digest && !findings.descriptions.contains(*digest)) {
                copies.emplace_back(variant.definition, told.way);
            }
        }
    }
    return copies;
}

std::vector<Problem> Clashes(const Findings& findings)
{
    std::vector<Problem> problems;
    std::vector<std::string> clashingTypes;
    for (const auto& [name, definitions] : findings.types) {
        if (const Variants told = Told(definitions); !told.variants.empty()) {
            problems.push_back(Clash("type `" + name + '`', told, findings));
            clashingTypes.push_back(name);
        }
    }
    for (const auto& [name, definitions] : findings.symbols) {
        const Variants told = Told(definitions);
        if (told.variants.empty()) {
            continue;
        }
        const std::string demangled = Demangled(name.c_str());
        // (The code of a function over a type named above differs with it.)
        if (std::find(kCodeDifferences.begin(), kCodeDifferences.end(), told.way) != kCodeDifferences.end() &&
            std::any_of(clashingTypes.begin(), clashingTypes.end(), [&](const std::string& type) {
                return Mentions(demangled, type);
            })) {
            continue;
        }
        Problem problem = Clash('`' + demangled + '`', told, findings);
        // (A constructor's or destructor's symbols for a complete object and
        // for a base are one function to read, and one clash to say.)
        if (std::none_of(problems.begin(), problems.end(), [&](const Problem& said) {
                return said.diagnostics == problem.diagnostics;
            })) {
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}
