// The same forms in a source of another family, which spells the shared
// header's path from its own folder, and whose types its compile options
// describe in type units.
#include "../Common/FileNames.h"
#include "../Common/Shared.h"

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

long HarmlessCopiesB(long v) { return Copies(v) + Tarsel::HarmlessTitles(); }
