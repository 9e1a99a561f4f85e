// Identity rows that run and rows that never run: the identity check must count
// the first only. ClassListTest.cpp runs this program and reads what it records.
#include "MessageTestDriver.h"
#include "Messages/CommonMessages/TarselMessageCommonComponentControlSync.h"
#include "Messages/CommonMessages/TarselMessageCommonInitializationAsync.h"
#include "Messages/CommonMessages/TarselMessageCommonLocalizationSync.h"
#include "Messages/CommonMessages/TarselMessageCommonShutdownAsync.h"
#include "Messages/CommonMessages/TarselMessageCommonShutdownSync.h"

#include <gtest/gtest.h>

using namespace TestDriver;

namespace {

// Offers one identity row that executes and four that do not, each held back in its own way.
// ClassListTest.cpp expects the check to name those four classes and not this one, so a class must
// not get a second row in a test that runs.
TEST(Rows, ThatRun)
{
    ExpectIdentities({
        {"CTarselMessageCommonShutdownSync",
         "{ACADE17D-6F98-4302-B6B2-DADF321646FA}",
         ReadId<CTarselMessageCommonShutdownSync>},
    });
}

#if 0
TEST(Rows, CompiledOut)
{
    ExpectIdentities({
        {"CTarselMessageCommonShutdownAsync",
         "{B2C07DFE-CD89-4899-B0CD-1FB69D71E36E}",
         ReadId<CTarselMessageCommonShutdownAsync>},
    });
}
#endif

// The DISABLED_ prefix makes GoogleTest register the test but leave it out of a normal run.
TEST(Rows, DISABLED_OfADisabledTest)
{
    ExpectIdentities({
        {"CTarselMessageCommonInitializationAsync",
         "{253334A9-0EA9-4775-8F8A-88AE70987602}",
         ReadId<CTarselMessageCommonInitializationAsync>},
    });
}

TEST(Rows, AfterASkip)
{
    // The macro returns from the test body, and a skip is no failure, so the program can still
    // exit with 0 as ClassListTest.cpp requires.
    GTEST_SKIP() << "skipped before its rows";
    ExpectIdentities({
        {"CTarselMessageCommonLocalizationSync",
         "{69F0F4C3-AEDE-4E5E-B54A-2E867D411783}",
         ReadId<CTarselMessageCommonLocalizationSync>},
    });
}

[[maybe_unused]] void NeverCalled()
{
    ExpectIdentities({
        {"CTarselMessageCommonComponentControlSync",
         "{0A272B9A-95ED-470D-9D14-C0F55A329E0F}",
         ReadId<CTarselMessageCommonComponentControlSync>},
    });
}

}  // namespace
