// A source whose own helper, counter, prefix and constants a header's shared
// definitions use.
#include <string>

static long Helper() { return 1; }
namespace {
struct OwnRow {
    long a;
};
long Counter() { return 10; }
enum { kOwnStep = 3 };
}  // namespace
static const std::string kPrefix = std::string(20, 'a');
static constexpr long kCap = 5;
static constexpr long kLimit = 10;

#include "../FamilyTwo/UsesOwn.h"

long OwnA(long v)
{
    return gFromHelper + gCounter() + UsesOwn::member + gSized<long> + Counted<int>::count +
           static_cast<long>(gName.size()) + CallsHelper(v) + Capped(v) + Limited(v) + *CapAt() + gOverOwn +
           *HeaderStepAt() + OwnStepped();
}
