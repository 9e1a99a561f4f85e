// A source that sets what the shared definitions of Meaning.h mean another
// way.
#define MEANING_STATUS int
// Macros and helpers here must precede the headers that read them; MeaningB then reaches the
// shared definitions through MeaningUses.
#define MEANING_LIMIT 8
#define MEANING_NORETURN
#define MEANING_NOEXCEPT
#define MEANING_BY 3
#define MEANING_HELPER MeaningSharedHelper
#define MEANING_WIDTH 5
#define MEANING_FP_CONTRACT
#undef NDEBUG
#include <cassert>
namespace {
using MeaningOwnType = int;
struct MeaningOwnRow {
    int a;
};
}  // namespace
using MeaningOwnRowAlias = MeaningOwnRow;
static constexpr int kMeaningHigh = 9;

#include "Meaning.h"

// Descending: key 5 sorts before key 3.
static bool operator<(const MeaningRow& a, const MeaningRow& b) { return a.key > b.key; }
// Both headers below call this by name: for 4, MeaningSystemScaled gives 12 and
// MeaningReachedScaled 7.
static long MeaningOwnFactor() { return 3; }

#include "system/MeaningSystem.h"
#include <MeaningReached.h>

#include "MeaningUses.h"

long MeaningB(long v) { return MeaningUses(v); }
