//===- Comparing.cpp - Which recorded definitions break the rule, and how -===//

#include "Comparing.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace {

// The ways in which two recorded copies of one definition can differ, in the
// order in which they are told apart.
enum class RecordWay { Place, Type, Alignment, Storage, Layout, Own, Tokens, Shared };

// Copies alike in the way that told them apart, each group by its first.
struct Group {
    const RecordedCopy* first;
    std::vector<std::size_t> objects;
};

std::string Listed(const std::set<std::string>& sources)
{
    return ::Listed(std::vector<std::string>(sources.begin(), sources.end()));
}

std::set<std::string> SourcesOf(const std::vector<std::size_t>& objects, const RecordedLink& link)
{
    std::set<std::string> sources;
    for (const std::size_t object : objects) {
        sources.insert(link.objects[object].source);
    }
    return sources;
}

// "(in A.cpp)" or "(included by A.cpp, B.cpp)": the sources that bring a place.
std::string Sources(const Group& group, const RecordedLink& link)
{
    const std::set<std::string> sources = SourcesOf(group.objects, link);
    const bool elsewhere = sources.size() != 1 || *sources.begin() != group.first->place.file;
    return (elsewhere ? " (included by " : " (in ") + Listed(sources) + ')';
}

std::vector<Group> Grouped(const std::vector<RecordedCopy>& copies,
                           const std::function<bool(const RecordedCopy&, const RecordedCopy&)>& same, RecordWay way)
{
    std::vector<Group> groups;
    for (const RecordedCopy& copy : copies) {
        if ((way == RecordWay::Tokens && copy.tokens == 0) || (way == RecordWay::Layout && copy.layout == 0)) {
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return same(*g.first, copy); });
        if (group == groups.end()) {
            groups.push_back({&copy, {copy.object}});
        } else if (std::find(group->objects.begin(), group->objects.end(), copy.object) == group->objects.end()) {
            group->objects.push_back(copy.object);
        }
    }
    return groups;
}

bool Same(RecordWay way, const RecordedCopy& a, const RecordedCopy& b, Paths& paths)
{
    switch (way) {
    case RecordWay::Place:
        return a.place == b.place || (a.place.line == b.place.line && paths.SameText(a.place.file, b.place.file));
    case RecordWay::Type:
        return a.type == b.type;
    case RecordWay::Alignment:
        return a.align == b.align;
    case RecordWay::Storage:
        return (a.storage == "plain") == (b.storage == "plain");
    case RecordWay::Layout:
        return a.layout == b.layout;
    case RecordWay::Own:
        return true;
    case RecordWay::Tokens:
        return a.tokens == b.tokens;
    case RecordWay::Shared:
        return a.shared == b.shared;
    }
    return true;
}

const char* ErrorWording(RecordWay way)
{
    switch (way) {
    case RecordWay::Place:
        return "";
    case RecordWay::Type:
        return " and with another type";
    case RecordWay::Alignment:
        return " and with another alignment";
    case RecordWay::Storage:
        return " and without `inline` in one source";
    case RecordWay::Layout:
        return " and with other members";
    case RecordWay::Own:
        return " and uses what each source holds of its own";
    case RecordWay::Tokens:
        return " and with other tokens";
    case RecordWay::Shared:
        return " and refers to other entities";
    }
    return "";
}

const char* NoteWording(RecordWay way)
{
    switch (way) {
    case RecordWay::Place:
        return "defined here too";
    case RecordWay::Type:
        return "with another type";
    case RecordWay::Alignment:
        return "with another alignment";
    case RecordWay::Storage:
        return "defined otherwise";
    case RecordWay::Layout:
        return "with other members";
    case RecordWay::Own:
        return "";
    case RecordWay::Tokens:
        return "with other tokens";
    case RecordWay::Shared:
        return "referring to other entities";
    }
    return "";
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

std::string Details(RecordWay way, const RecordedCopy& first, const RecordedCopy& other, const RecordedLink& link,
                    Paths& paths)
{
    switch (way) {
    case RecordWay::Place:
    case RecordWay::Own:
        return "";
    case RecordWay::Type:
        // (As written where that differs; else as the language reads it.)
        if (first.written != other.written) {
            return ": " + Quoted(first.written) + " here, " + Quoted(other.written) + " there";
        }
        return ": " + Quoted(first.written) + " as " + Quoted(first.type) + " here, as " + Quoted(other.type) +
               " there";
    case RecordWay::Alignment:
        return ": aligned to " + std::to_string(first.align) + " here, to " + std::to_string(other.align) + " there";
    case RecordWay::Storage: {
        const auto how = [](const RecordedCopy& copy) {
            return copy.storage == "plain" ? std::string("without `inline`") : std::string("inline");
        };
        return ": " + how(first) + " here, " + how(other) +
               " there, so that each source's initialiser runs on the one variable";
    }
    case RecordWay::Layout:
        return FirstOf(ReadDetail(link, first, paths).layout, ReadDetail(link, other, paths).layout);
    case RecordWay::Tokens:
        return FirstToken(ReadDetail(link, first, paths), ReadDetail(link, other, paths));
    case RecordWay::Shared:
        return FirstOf(ReadDetail(link, first, paths).shared, ReadDetail(link, other, paths).shared);
    }
    return "";
}

std::string Thing(const RecordedCopy& copy)
{
    if (copy.kind == "class" || copy.kind == "enumeration") {
        return "type " + Quoted(copy.name);
    }
    return (copy.kind == "concept" ? "concept " : "") + Quoted(copy.name);
}

// A shared definition that uses what a source holds of its own: a note for
// each such entity, naming the sources whose copies use it where not all do
// (the others' copies use what is shared).
Problem OwnClash(std::string error, const Group& all, const std::vector<RecordedCopy>& copies, const RecordedLink& link)
{
    std::vector<std::pair<std::string, std::vector<std::size_t>>> owns;
    for (const RecordedCopy& copy : copies) {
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
    error += everyCopy ? ErrorWording(RecordWay::Own)
                       : " and uses, in some sources' copies, what the source holds "
                         "of its own";
    Problem problem(Diagnostic{all.first->place, Severity::Error, error + ": the linker keeps one definition for all"});
    problem.advice = "A definition that several sources share uses only what they share: what it calls or reads is "
                     "declared in a header, outside any unnamed namespace and without `static` (a header's constant "
                     "as `inline constexpr`, which is one for all).";
    problem.diagnostics.insert(problem.diagnostics.end(), notes.begin(), notes.end());
    return problem;
}

Problem Clash(RecordWay way, const std::vector<Group>& groups, const RecordedLink& link, Paths& paths,
              const std::vector<RecordedCopy>* copies = nullptr)
{
    const RecordedCopy& first = *groups.front().first;
    std::string error = Thing(first) + " is defined here" + Sources(groups.front(), link);
    if (way == RecordWay::Place) {
        const std::size_t others = groups.size() - 1;
        error += " and at " + std::to_string(others) + (others > 1 ? " other places" : " other place");
    } else if (way != RecordWay::Own) {
        error += ErrorWording(way);
    }
    if (way == RecordWay::Layout && first.kind == "enumeration") {
        error = Thing(first) + " is defined here" + Sources(groups.front(), link) + " and with other enumerators";
    }
    if (way == RecordWay::Own) {
        return OwnClash(error, groups.front(), *copies, link);
    }
    Problem problem(Diagnostic{first.place, Severity::Error, error + ": the linker keeps one definition for all"});
    if (way == RecordWay::Place) {
        problem.advice = PlaceAdvice(first.name);
    }
    for (auto group = groups.begin() + 1; group != groups.end(); ++group) {
        const std::string how =
            way == RecordWay::Layout && first.kind == "enumeration" ? "with other enumerators" : NoteWording(way);
        problem.diagnostics.push_back({group->first->place,
                                       Severity::Note,
                                       how + Sources(*group, link) + Details(way, first, *group->first, link, paths)});
    }
    return problem;
}

}  // namespace

Judged JudgeRecords(const RecordedLink& link, Paths& paths)
{
    Judged judged;
    // (In the keys' order, so that each link says its problems alike.)
    std::vector<const std::pair<const std::string, std::vector<RecordedCopy>>*> several;
    for (const auto& definition : link.definitions) {
        const std::vector<RecordedCopy>& copies = definition.second;
        if (std::any_of(copies.begin(), copies.end(), [&](const RecordedCopy& copy) {
                return copy.object != copies.front().object;
            })) {
            several.push_back(&definition);
        }
    }
    std::sort(several.begin(), several.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* definition : several) {
        const std::vector<RecordedCopy>& copies = definition->second;
        std::set<std::size_t> objects;
        for (const RecordedCopy& copy : copies) {
            objects.insert(copy.object);
        }
        ++judged.shared;
        const auto tokened = [](const RecordedCopy& copy) { return copy.tokens != 0; };
        if (std::any_of(copies.begin(), copies.end(), tokened) && !std::all_of(copies.begin(), copies.end(), tokened)) {
            ++judged.untokened;
        }
        for (const RecordWay way : {RecordWay::Place,
                                    RecordWay::Type,
                                    RecordWay::Alignment,
                                    RecordWay::Storage,
                                    RecordWay::Layout,
                                    RecordWay::Own,
                                    RecordWay::Tokens,
                                    RecordWay::Shared}) {
            if (way == RecordWay::Own) {
                const auto owning = std::find_if(
                    copies.begin(), copies.end(), [](const RecordedCopy& copy) { return !copy.own.empty(); });
                if (owning != copies.end()) {
                    // (Named once, with every source that shares it.)
                    Group all{&*owning, {}};
                    for (const std::size_t object : objects) {
                        all.objects.push_back(object);
                    }
                    judged.problems.push_back(Clash(way, {all}, link, paths, &copies));
                    break;
                }
                continue;
            }
            // (Compared where recorded: a definition that a source read from
            // a precompiled header has no tokens of its own there.)
            const std::vector<Group> groups = Grouped(
                copies,
                [way, &paths](const RecordedCopy& a, const RecordedCopy& b) { return Same(way, a, b, paths); },
                way);
            if (groups.size() > 1) {
                judged.problems.push_back(Clash(way, groups, link, paths));
                break;
            }
        }
    }
    return judged;
}
