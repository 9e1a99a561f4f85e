//===- Judging.cpp - Which names gcc's objects define as two things -------===//

#include "Judging.h"

#include "Demangled.h"

#include <algorithm>
#include <string>

namespace {

// The definitions of one name that are alike, each group with its objects,
// the first as the one the others are told from.
struct Variant {
    const Definition* definition;
    std::vector<std::size_t> objects;
};

enum class SymbolWay { Place, Size };

// What an object does not say (no place, no size) is not told apart; nor
// are one line of two files of the same bytes (a header copied to two
// folders).
bool Differ(SymbolWay way, const Definition& a, const Definition& b, Paths& paths)
{
    if (way == SymbolWay::Place) {
        return !a.place.file.empty() && !b.place.file.empty() && a.place != b.place &&
               !(a.place.line == b.place.line && paths.SameText(a.place.file, b.place.file));
    }
    return a.size && b.size && *a.size != *b.size;
}

// How a name's definitions differ: by the first way in which any two do;
// empty where they are one definition.
std::vector<Variant> Told(const std::vector<Definition>& definitions, SymbolWay way, Paths& paths)
{
    std::vector<Variant> variants;
    for (const Definition& definition : definitions) {
        auto same = std::find_if(variants.begin(), variants.end(), [&](const Variant& v) {
            return !Differ(way, *v.definition, definition, paths);
        });
        if (same == variants.end()) {
            variants.push_back({&definition, {definition.object}});
        } else if (std::find(same->objects.begin(), same->objects.end(), definition.object) == same->objects.end()) {
            same->objects.push_back(definition.object);
        }
    }
    return variants.size() > 1 ? variants : std::vector<Variant>{};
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
    std::vector<std::string> sources;
    bool elsewhere = false;
    for (const std::size_t object : variant.objects) {
        sources.push_back(objects[object].source);
        elsewhere = elsewhere || objects[object].source != NamedAt(variant, objects).file;
    }
    return (elsewhere ? " (included by " : " (in ") + Listed(sources) + ')';
}

// One clash, as a compiler names one: the error at the first definition's
// place, a note at each other's, each with the sources that bring it.
Problem Clash(const std::string& thing, SymbolWay way, const std::vector<Variant>& variants, const Findings& findings)
{
    const Definition& first = *variants.front().definition;
    const std::size_t others = variants.size() - 1;
    std::string error = thing + " is defined here" + Sources(variants.front(), findings.objects);
    if (way == SymbolWay::Place) {
        error += " and at " + std::to_string(others) + (others > 1 ? " other places" : " other place");
    } else {
        error += " with " + std::to_string(*first.size) + " bytes, and with other sizes";
    }
    Problem problem(Diagnostic{NamedAt(variants.front(), findings.objects),
                               Severity::Error,
                               error + ": the linker keeps one definition for all"});
    problem.advice = PlaceAdvice(thing);
    for (auto variant = variants.begin() + 1; variant != variants.end(); ++variant) {
        const std::string note = way == SymbolWay::Place
                                     ? std::string("defined here too")
                                     : "with " + std::to_string(*variant->definition->size) + " bytes";
        problem.diagnostics.push_back(
            {NamedAt(*variant, findings.objects), Severity::Note, note + Sources(*variant, findings.objects)});
    }
    return problem;
}

}  // namespace

std::vector<Problem> Unjudged(const Findings& findings)
{
    std::vector<Problem> problems;
    for (const Diagnostic& unreadable : findings.unreadable) {
        problems.emplace_back(unreadable);
    }
    return problems;
}

std::vector<Problem> Clashes(const Findings& findings, Paths& paths)
{
    std::vector<Problem> problems;
    for (const auto& [name, definitions] : findings.symbols) {
        for (const SymbolWay way : {SymbolWay::Place, SymbolWay::Size}) {
            if (const std::vector<Variant> variants = Told(definitions, way, paths); !variants.empty()) {
                problems.push_back(Clash('`' + Demangled(name.c_str()) + '`', way, variants, findings));
                break;
            }
        }
    }
    return problems;
}
