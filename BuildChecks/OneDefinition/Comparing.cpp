//===- Comparing.cpp - Which definitions break the rule, and how --------===//

#include "Comparing.h"

#include "ClangRecords.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

namespace {

// The ways in which two copies of one definition can differ, in the order in
// which they are told apart.
enum class Way { Place, Size, Type, Alignment, Storage, Layout, Own, Tokens, Shared, Types };

// Copies alike in the way that told them apart, each group by its first.
struct Group {
    const Copy* first;
    std::vector<std::size_t> objects;
};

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
     [](const Copy& a, const Copy& b, Paths&) { return (a.storage == "plain") == (b.storage == "plain"); },
     " and without `inline` in one source",
     "defined otherwise"},
    {Way::Layout,
     [](const Copy& copy) { return copy.layout != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.layout == b.layout; },
     " and with other members",
     "with other members"},
    // (Not a grouping: a copy that uses an entity of its source's own is a
    // clash in itself; OwnClash says it.)
    {Way::Own,
     [](const Copy& copy) { return !copy.own.empty(); },
     [](const Copy&, const Copy&, Paths&) { return true; },
     " and uses what each source holds of its own",
     ""},
    // (A definition that a source read from a precompiled header has no
    // tokens of its own there: compared by the rest.)
    {Way::Tokens,
     [](const Copy& copy) { return copy.tokens != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.tokens == b.tokens; },
     " and with other tokens",
     "with other tokens"},
    {Way::Shared,
     [](const Copy& copy) { return copy.shared != 0; },
     [](const Copy& a, const Copy& b, Paths&) { return a.shared == b.shared; },
     " and refers to other entities",
     "referring to other entities"},
    // (What its tokens mean where no name's meaning says it: a deduction, an
    // overload's result.)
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
            groups.push_back({&copy, {copy.object}});
        } else if (std::find(group->objects.begin(), group->objects.end(), copy.object) == group->objects.end()) {
            group->objects.push_back(copy.object);
        }
    }
    return groups;
}

std::string Quoted(const std::string& text) { return '`' + text + '`'; }

// The first line of two lists that differs: ": <other's>, where the first
// has <first's>".
std::string FirstOf(const std::vector<std::string>& first, const std::vector<std::string>& other)
{
    const auto [a, b] = std::mismatch(first.begin(), first.end(), other.begin(), other.end());
    const auto said = [](const std::vector<std::string>& lines, auto line) {
        return line == lines.end() ? std::string("nothing more") : *line;
    };
    return ": " + said(other, b) + ", where the first has " + said(first, a);
}

// The first token that differs, each at its line.
std::string FirstToken(const RecordedDetail& first, const RecordedDetail& other)
{
    const auto& a = first.tokens;
    const auto& b = other.tokens;
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at].first == b[at].first) {
        ++at;
    }
    const auto said = [](const std::vector<std::pair<std::string, Place>>& tokens, std::size_t index) {
        if (index >= tokens.size()) {
            return std::string("nothing more");
        }
        return "the token " + Quoted(tokens[index].first) + " at " + Formatted(tokens[index].second);
    };
    return ": " + said(b, at) + ", where the first has " + said(a, at);
}

// The first entity that the copies refer to otherwise: by what its name
// means, or where that is the same, by the type that its declaration gives
// it.
std::string FirstShared(const RecordedDetail& first, const RecordedDetail& other)
{
    const std::size_t common = std::min(first.shared.size(), other.shared.size());
    for (std::size_t at = 0; at < common; ++at) {
        if (first.shared[at] != other.shared[at]) {
            break;
        }
        if (first.sharedTypes[at] != other.sharedTypes[at]) {
            return ": " + other.shared[at] + " of type " + Quoted(other.sharedTypes[at]) + ", where the first has " +
                   first.shared[at] + " of type " + Quoted(first.sharedTypes[at]);
        }
    }
    return FirstOf(first.shared, other.shared);
}

std::string Details(Way way, const Copy& first, const Copy& other, const Copies& link, Paths& paths)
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
            return copy.storage == "plain" ? std::string("without `inline`") : std::string("inline");
        };
        return ": " + how(first) + " here, " + how(other) +
               " there, so that each source's initialiser runs on the one variable";
    }
    case Way::Layout:
        return FirstOf(ReadDetail(link, first, paths).layout, ReadDetail(link, other, paths).layout);
    case Way::Tokens:
        return FirstToken(ReadDetail(link, first, paths), ReadDetail(link, other, paths));
    case Way::Shared:
        return FirstShared(ReadDetail(link, first, paths), ReadDetail(link, other, paths));
    case Way::Types: {
        const auto quoted = [](std::vector<std::string> types) {
            for (std::string& type : types) {
                type = "the type " + Quoted(type);
            }
            return types;
        };
        return FirstOf(quoted(ReadDetail(link, first, paths).types), quoted(ReadDetail(link, other, paths).types));
    }
    }
    return "";
}

std::string Thing(const Copy& copy)
{
    if (copy.kind == "class" || copy.kind == "enumeration") {
        return "type " + Quoted(copy.name);
    }
    return (copy.kind == "concept" ? "concept " : "") + Quoted(copy.name);
}

// A shared definition that uses what a source holds of its own: a note for
// each such entity, naming the sources whose copies use it where not all do
// (the others' copies use what is shared).
Problem OwnClash(std::string error, const Group& all, const std::vector<Copy>& copies, const Copies& link)
{
    std::vector<std::pair<std::string, std::vector<std::size_t>>> owns;
    for (const Copy& copy : copies) {
        for (const std::string& own : copy.own) {
            auto found = std::find_if(owns.begin(), owns.end(), [&](const auto& entry) { return entry.first == own; });
            if (found == owns.end()) {
                owns.push_back({own, {copy.object}});
            } else if (std::find(found->second.begin(), found->second.end(), copy.object) == found->second.end()) {
                found->second.push_back(copy.object);
            }
        }
    }
    constexpr std::string_view kEach = " of each source's own";
    std::vector<Diagnostic> notes;
    bool everyCopy = false;
    for (const auto& [own, objects] : owns) {
        std::string text = own;
        if (objects.size() < all.objects.size() && text.ends_with(kEach)) {
            const std::set<std::string> sources = SourcesOf(objects, link);
            text.resize(text.size() - kEach.size());
            text += " of its source's own, in the " + std::string(sources.size() > 1 ? "copies" : "copy") + " of " +
                    Listed(sources);
        } else {
            everyCopy = true;
        }
        notes.push_back({all.first->place, Severity::Note, text});
    }
    error += everyCopy ? ErrorWording(Way::Own)
                       : " and uses, in some sources' copies, what the source holds "
                         "of its own";
    Problem problem(Diagnostic{all.first->place, Severity::Error, error + ": the linker keeps one definition for all"});
    const bool headerConstant =
        std::any_of(copies.begin(), copies.end(), [](const Copy& copy) { return copy.ownHeaderConstant; });
    const bool other = std::any_of(copies.begin(), copies.end(), [](const Copy& copy) { return copy.ownOther; });
    problem.advice = OwnAdvice(all.first->name, headerConstant, other);
    problem.diagnostics.insert(problem.diagnostics.end(), notes.begin(), notes.end());
    return problem;
}

Problem Clash(Way way, const std::vector<Group>& groups, const Copies& link, Paths& paths,
              const std::vector<Copy>* copies = nullptr)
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
    if (way == Way::Layout && first.kind == "enumeration") {
        error = Thing(first) + " is defined here" + Sources(groups.front(), link) + " and with other enumerators";
    }
    if (way == Way::Own) {
        return OwnClash(error, groups.front(), *copies, link);
    }
    Problem problem(Diagnostic{first.place, Severity::Error, error + ": the linker keeps one definition for all"});
    if (way == Way::Place || way == Way::Size) {
        problem.advice = PlaceAdvice(first.name);
    }
    for (auto group = groups.begin() + 1; group != groups.end(); ++group) {
        const std::string how = way == Way::Layout && first.kind == "enumeration" ? "with other enumerators"
                                : way == Way::Size ? "with " + std::to_string(*group->first->size) + " bytes"
                                                   : NoteWording(way);
        problem.diagnostics.push_back({group->first->place,
                                       Severity::Note,
                                       how + Sources(*group, link) + Details(way, first, *group->first, link, paths)});
    }
    return problem;
}

// Whether a declaration gives an entity its definition's type: the same
// type, or for an array that the declaration gives no bound (`int[]`), the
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

// An entity that objects declare with another type than the one object that
// defines it gives it: every caller binds to the one definition, whatever
// type its source was told. (Where the definition's copies differ in their
// type, that clash is said.)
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
        // The declarations of another type, grouped by it, each at its
        // first place.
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
            definers.push_back(copy.object);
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
        if (std::any_of(
                copies.begin(), copies.end(), [&](const Copy& copy) { return copy.object != copies.front().object; })) {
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
                        all.objects.push_back(copy.object);
                    }
                    std::sort(all.objects.begin(), all.objects.end());
                    all.objects.erase(std::unique(all.objects.begin(), all.objects.end()), all.objects.end());
                    judged.problems.push_back(Clash(way.way, {all}, link, paths, &copies));
                    break;
                }
                continue;
            }
            const std::vector<Group> groups = Grouped(copies, way, paths);
            if (groups.size() > 1) {
                judged.problems.push_back(Clash(way.way, groups, link, paths));
                break;
            }
        }
    }
    JudgeDeclarations(link, judged);
    return judged;
}
