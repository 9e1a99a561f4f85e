// Another source with a helper, a counter, a prefix and constants of its own
// of the same names.
#include <string>

static long Helper() { return 2; }
namespace {
struct OwnRow {
    long a, b;
};
long Counter() { return 20; }
enum { kOwnStep = 3 };
}  // namespace
static const std::string kPrefix = std::string(20, 'b');
static constexpr long kCap = 5;
static constexpr long kLimit = 20;

#include "UsesOwn.h"

long OwnB(long v)
{
    return gFromHelper + gCounter() + UsesOwn::member + gSized<long> + Counted<int>::count +
           static_cast<long>(gName.size()) + CallsHelper(v) + Capped(v) + Limited(v) + *CapAt() + gOverOwn +
           *HeaderStepAt() + OwnStepped();
}
