#include "FixtureMessages.h"

// Shared with the other source by name, each form with a body of its own:
static constexpr long kMaxLevel = 10'000;  // the catalogue's limit
inline long Clamp(long v) { return v > kMaxLevel ? kMaxLevel : v; }

using HelperT = struct HelperS {
    long Get() const { return 1; }
};

#define TSL_FIXTURE_HELPER(n)                                                                                          \
    inline long Twice(long v) { return (n)*v; }
TSL_FIXTURE_HELPER(1)

#include "HelperFromA.inc"

typedef struct HelperP {
    long Get() const { return 1; }
}(HelperPT);

inline long Digraph(long v);  // defined at the end, in digraphs

extern "C" {
inline long FixtureHelperC(long v) { return v * 1; }
}

// The source's own, or nothing that links:
inline static long Width() { return 1; }
const static long k = 1;
template <typename T> static T Same(T v) { return v + 1; }
namespace TA = Tarsel;
namespace Helpers {
namespace {
inline long Inner() { return 1; }
}  // namespace
}  // namespace Helpers
#if 0
inline long Disabled() { return 1; }
struct {
#endif
typedef struct Helper {
    long a;
} HelperD;

long CTarselMessageFixtureA::Sum(long v) const
{
    const HelperD d{1};
    return Clamp(v) + HelperT().Get() + Twice(v) + FromInclude() + HelperPT().Get() + Digraph(v) + FixtureHelperC(v) +
           Width() + k + Same(v) + Helpers::Inner() + d.a + static_cast<long>(sizeof(TA::CTarselMessage));
}

// In the framework's namespace, named as nothing there is:
namespace Tarsel {
inline long Scaled(long v) { return v * 1; }
}  // namespace Tarsel

long CTarselMessageFixtureA::Scale(long v) const { return Tarsel::Scaled(v); }

// clang-format off
inline long Digraph(long v) <% return v + 1; %>
