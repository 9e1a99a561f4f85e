// A source that declares what another defines otherwise, and sets what the
// declarations of Declared.h say another way.
#define DECLARED_ALIGNED
#define DECLARED_CONST
#define DECLARED_RETURN int
#define DECLARED_CALLING
#define DECLARED_DEFAULT int
#define DECLARED_PARAMETERS class B, class A
#define DECLARED_GUIDE char
#define DECLARED_AMOUNT long
// (Its declaration of a function of Declared.h, hidden by a pragma.)
#pragma GCC visibility push(hidden)
long DeclaredShown(long v);
#pragma GCC visibility pop
#include "Declared.h"

// clang-note@+1 {{declared with another type (in FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `long` here, `int` where it is defined}}
extern long gDeclaredCount;
// clang-note@+1 {{declared with another type (in FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `int ()` here, `long long ()` where it is defined}}
int DeclaredWide();
// clang-note@+1 {{declared with another type (in FamilyTwo/TarselMessageFixtureDeclaredB.cpp): `float (float)` here, `double (double)` where it is defined}}
extern "C" float DeclaredScale(float v);

// (A function of the source's own, whose declarations' types are the
// source's all the same.)
static long DeclaredUses() { return gDeclaredCount + DeclaredWide() + static_cast<long>(DeclaredScale(1.0F)); }

long DeclaredB(long v)
{
    DeclaredBox<> box{};
    DeclaredPair<long, char> pair{};
    DeclaredUnitBox<> unit{};
    return DeclaredPureTwice(v) + DeclaredAlignedRead() + DeclaredWidened() + DeclaredFarther(v) + DeclaredBoxBytes() +
           DeclaredGuidedBytes() + static_cast<long>(box.a + pair.a + unit.a) + DeclaredUses() + DeclaredShownTwice(v);
}
