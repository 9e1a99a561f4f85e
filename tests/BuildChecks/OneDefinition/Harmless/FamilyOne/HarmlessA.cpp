// Forms that keep one definition of each name, or a name the source's own.
#define HARMLESS_CONST [[gnu::const]]
#define HARMLESS_WARNED [[nodiscard]]
#define HARMLESS_KEY class
#define HARMLESS_SIDE 1
typedef struct HarmlessNode {
    long n;
} HarmlessNode;
#include "Copy/SameCopy.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common//FileNames.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Declarations.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Instances.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Logged.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Renamed.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Shared.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Title.h"
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Titles.h"

#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

namespace {

// The source's own row, in the standard library's templates.
struct Row {
    long a;
};

long Helper(long v) { return v + 1; }

}  // namespace

static long Width() { return 1; }

// A short loop, which the optimiser inlines into this source's copy of the
// function that calls it.
long U::Base(long v)
{
    long sum = 0;
    for (long at = 0; at < v; ++at) {
        sum += at * at;
    }
    return sum;
}

long HarmlessA(long v)
{
    std::optional<Row> optional = Row{v};
    std::pair<Row, long> pair{Row{v}, v};
    std::array<Row, 2> array{Row{v}, Row{v}};
    std::tuple<Row, long> tuple{Row{v}, v};
    std::variant<Row, long> variant = Row{v};
    return optional->a + pair.first.a + array[1].a + std::get<0>(tuple).a + std::get<Row>(variant).a + Helper(v) +
           Width() + Everything(v);
}

using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {&U::Wrapped, &Everything, &Twice<long>, &Halved};
[[gnu::used]] const char* (*const kThisFile)() = &ThisFile;

// This source's own variable, initialised first in the function that
// initialises the source's variables: the shared header's initialisations
// after it use other places of that function's frame than in the other
// source.
namespace {
const std::string kOwnName = std::string(30, 'a') + std::string(30, 'b');
}  // namespace

// This source compiles the shared header function as its one definition.
#define HARMLESS_IMPLEMENTS
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Copies.h"

long HarmlessCopiesA(long v)
{
    return Copies(v) + static_cast<long>(kOwnName.size() + Tarsel::kHarmlessTitle.size()) + Tarsel::HarmlessTitles();
}

// The instances that the other sources use, made here.
template struct Boxed<long>;
template long Doubled<long>(long);
template long Tripled<long>(long);

long HarmlessInstancesA(long v)
{
    const Held<long> held{v};  // (destroyed here)
    return Boxed<long>{v}.Twice() + Doubled(v) + Tripled(v) + SameCopied(SameCopyRow{v}.a) + held.Get() +
           RenamedDifference(v, 2);
}

long HarmlessLogged(long v, const char* file) { return v + (file != nullptr ? 1 : 0) + HarmlessLogs(v); }

// What Declarations.h declares, defined here with the types that it gives.
long gHarmlessTable[4] = {1, 2, 3, 4};
long gHarmlessCount = 2;
long HarmlessPure(long v) { return v * 2; }
long HarmlessWarned(long v) { return v + 3; }

long HarmlessDeclarationsA(long v)
{
    HarmlessList list{nullptr};
    return HarmlessDeclared(v) + HarmlessBoxBytes() + HarmlessGuidedBytes() + (list.head != nullptr ? list.head->n : 0);
}

// The shared definitions in this source's spellings; HarmlessB.cpp spells
// them otherwise.
#include "tests/BuildChecks/OneDefinition/Harmless/Common/Spellings.h"

long HarmlessSpellingsA(long v) { return HarmlessSpellings(v); }
