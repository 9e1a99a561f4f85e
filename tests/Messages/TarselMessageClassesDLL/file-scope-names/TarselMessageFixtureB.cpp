#include "FixtureMessages.h"

// Shared with the other source by name, each form with a body of its own:
static constexpr long kMaxLevel = 1'000;  // the catalogue's limit
inline long Clamp(long v) { return v > kMaxLevel ? kMaxLevel : v; }

using HelperT = struct HelperS {
    long Get() const { return 2; }
};

#define TSL_FIXTURE_HELPER(n)                                                                                          \
    inline long Twice(long v) { return (n)*v; }
TSL_FIXTURE_HELPER(2)

#include "HelperFromB.inc"

typedef struct HelperP {
    long Get() const { return 2; }
}(HelperPT);

inline long Digraph(long v);  // defined at the end, in digraphs

extern "C" {
inline long FixtureHelperC(long v) { return v * 2; }
}

// The source's own, or nothing that links:
inline static long Width() { return 2; }
const static long k = 2;
template <typename T> static T Same(T v) { return v + 2; }
namespace TA = Tarsel;
namespace Helpers {
namespace {
inline long Inner() { return 2; }
}  // namespace
}  // namespace Helpers
#if 0
inline long Disabled() { return 2; }
struct {
#endif
typedef struct Helper {
    long a;
} HelperD;

long CTarselMessageFixtureB::Sum(long v) const
{
    const HelperD d{2};
    return Clamp(v) + HelperT().Get() + Twice(v) + FromInclude() + HelperPT().Get() + Digraph(v) + FixtureHelperC(v) +
           Width() + k + Same(v) + Helpers::Inner() + d.a + static_cast<long>(sizeof(TA::CTarselMessage));
}

// In the framework's namespace, named as nothing there is:
namespace Tarsel {
inline long Scaled(long v) { return v * 2; }
}  // namespace Tarsel

long CTarselMessageFixtureB::Scale(long v) const { return Tarsel::Scaled(v); }

// clang-format off
inline long Digraph(long v) <% return v + 2; %>
