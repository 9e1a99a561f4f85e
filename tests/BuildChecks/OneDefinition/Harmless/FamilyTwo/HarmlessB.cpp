// The same forms in a source of another family, which spells the shared
// header's path from its own folder, and whose types its compile options
// describe in type units.
#define HARMLESS_CONST __attribute__((const))
#define HARMLESS_WARNED
#define HARMLESS_KEY typename
#define HARMLESS_SIDE 2
struct HarmlessNode;
#include "../Common/Declarations.h"
#include "../Common/FileNames.h"
#include "../Common/Instances.h"
#include "../Common/Logged.h"
#include "../Common/Renamed.h"
#include "../Common/Shared.h"
#include "Copy/SameCopy.h"

#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

namespace {

// The source's own row, of other members than the other source's.
struct Row {
    long a;
    double b;
    long c;
};

long Helper(long v) { return v + 2; }

}  // namespace

static long Width() { return 2; }

long HarmlessB(long v)
{
    std::optional<Row> optional = Row{v, 0.5, v};
    std::pair<Row, long> pair{Row{v, 0.5, v}, v};
    std::array<Row, 2> array{Row{v, 0.5, v}, Row{v, 0.5, v}};
    std::tuple<Row, long> tuple{Row{v, 0.5, v}, v};
    std::variant<Row, long> variant = Row{v, 0.5, v};
    return optional->c + pair.first.c + array[1].c + std::get<0>(tuple).c + std::get<Row>(variant).c + Helper(v) +
           Width() + Everything(v);
}

using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {&U::Wrapped, &Everything, &Twice<long>, &Halved};
[[gnu::used]] const char* (*const kThisFile)() = &ThisFile;

// The same header, each function inline, after none of this source's own
// variables.
#include "../Common/Copies.h"
// And the shared variables of Titles.h after those.
#include "../Common/Titles.h"

// The library's shape: the shared map after an initialiser of this source's
// own with two string temporaries, and a variable of each thread of its own
// beside a shared one.
static const std::string kOwnJoined = std::string(20, 'j') + std::string(20, 'k');
#include "../Common/Names.h"
static thread_local std::string tOwnName = std::string(30, 'o');
#include "../Common/PerThread.h"

// A function of this source's own that gcc optimises apart from the rest
// (clang has no such attribute).
#ifdef __clang__
#define FIXTURE_OPTIMISED
#else
#define FIXTURE_OPTIMISED [[gnu::optimize("O2")]]
#endif
FIXTURE_OPTIMISED static long Optimised(long v) { return v * static_cast<long>(kOwnJoined.size()); }

long HarmlessCopiesB(long v)
{
    return Copies(v) + Tarsel::HarmlessTitles() + static_cast<long>(kNames.size() + tOwnName.size()) +
           static_cast<long>(tHarmlessName.size()) + Optimised(v);
}

long HarmlessLogsB(long v) { return HarmlessLogs(v); }

long HarmlessInstancesB(long v, const Held<long>& held)
{
    return Boxed<long>{v}.Twice() + Doubled(v) + Tripled(v) + SameCopied(SameCopyRow{v}.a) + HeldValue(held) +
           RenamedDifference(v, 2);
}

long HarmlessDeclarationsB(long v)
{
    HarmlessList list{nullptr};
    return HarmlessDeclared(v) + HarmlessBoxBytes() + HarmlessGuidedBytes() + (list.head != nullptr ? 1 : 0);
}

// The shared definitions in other spellings than HarmlessA.cpp's, of the
// same meaning.
#define HARMLESS_SPELT_OTHERWISE
#include "../Common/Spellings.h"

long HarmlessSpellingsB(long v) { return HarmlessSpellings(v); }
