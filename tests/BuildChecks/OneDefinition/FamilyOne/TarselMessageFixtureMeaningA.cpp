// A source that sets what the shared definitions of Meaning.h mean one way.
#define MEANING_STATUS unsigned int
// Caps MeaningUnderLimit, so 9 gives 4, and also bounds the concept MeaningSmall, which a 4-byte
// type still meets.
#define MEANING_LIMIT 4
#define MEANING_NORETURN [[noreturn]]
#define MEANING_NOEXCEPT noexcept
#define MEANING_BY 2
#define MEANING_HELPER MeaningOwnHelper
#define MEANING_WIDTH 3
#ifdef __clang__
#define MEANING_FP_CONTRACT _Pragma("clang fp contract(off)")
#else
#define MEANING_FP_CONTRACT
#endif
#ifndef NDEBUG
#define NDEBUG
#endif
#include <cassert>
static long MeaningOwnHelper() { return 4; }
namespace {
using MeaningOwnType = long;
struct MeaningOwnRow {
    long a;
};
}  // namespace
using MeaningOwnRowAlias = MeaningOwnRow;
// Must precede Meaning.h and be a constant expression, since MeaningLevel::High takes its value.
static constexpr int kMeaningHigh = 5;

#include "../FamilyTwo/Meaning.h"

// Has to follow Meaning.h, which defines MeaningRow.
static bool operator<(const MeaningRow& a, const MeaningRow& b) { return a.key < b.key; }
static long MeaningOwnFactor() { return 2; }

#include "../FamilyTwo/system/MeaningSystem.h"
#include <MeaningReached.h>

#include "../FamilyTwo/MeaningUses.h"

long MeaningA(long v) { return MeaningUses(v); }
