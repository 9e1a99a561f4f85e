// A source that defines what another declares otherwise, and sets what the
// declarations of Declared.h say one way.
#define DECLARED_ALIGNED alignas(64)
#define DECLARED_CONST [[gnu::const]]
#define DECLARED_RETURN long long
#define DECLARED_CALLING __attribute__((ms_abi))
#define DECLARED_DEFAULT double
#define DECLARED_PARAMETERS class A, class B
#define DECLARED_GUIDE double
#define DECLARED_AMOUNT double
#include "../FamilyTwo/Declared.h"

// clang-error@+1 {{`gDeclaredCount` is defined here (in FamilyOne/TarselMessageFixtureDeclaredA.cpp) with type `int`, and declared with another type: every caller binds to the one definition}}
int gDeclaredCount = 1;
// clang-error@+1 {{`DeclaredWide()` is defined here (in FamilyOne/TarselMessageFixtureDeclaredA.cpp) with type `long long ()`, and declared with another type: every caller binds to the one definition}}
long long DeclaredWide() { return 1LL << 40; }
// clang-error@+1 {{`DeclaredScale` is defined here (in FamilyOne/TarselMessageFixtureDeclaredA.cpp) with type `double (double)`, and declared with another type: every caller binds to the one definition}}
extern "C" double DeclaredScale(double v) { return v * 2; }
// clang-error@+1 {{`DeclaredFar(long, long)` is defined here (in FamilyOne/TarselMessageFixtureDeclaredA.cpp) with type `long (long, long) __attribute__((ms_abi))`, and declared with another type: every caller binds to the one definition}}
DECLARED_CALLING long DeclaredFar(long a, long b) { return a - b; }
long DeclaredShown(long v) { return v + 1; }

long DeclaredA(long v)
{
    DeclaredBox<> box{};
    DeclaredPair<long, char> pair{};
    DeclaredUnitBox<> unit{};
    return DeclaredPureTwice(v) + DeclaredAlignedRead() + DeclaredWidened() + DeclaredFarther(v) + DeclaredBoxBytes() +
           DeclaredGuidedBytes() + static_cast<long>(box.a + pair.a + unit.a) + DeclaredShownTwice(v);
}
