// A library of the two message classes of UnexportedClass.h: the check that the
// message library's build makes after its link must name the second, and only
// it. It exports what its header does not declare too, which the check of the
// library's exports must name: a free function named like a message class, an
// overload of a function that the message library exports, and a member of a
// class nested in the exported one that only this source defines.
#include "UnexportedClass.h"

TSL_LAYOUT(CTarselMessageExportedAsync)
{
    static constexpr TypeRow rows[] = {TSL_ROW((1))};
    static constexpr MessageDescriptor descriptor{"ExportedAsync", rows};
};
TSL_LAYOUT(CTarselMessageUnexportedAsync)
{
    static constexpr TypeRow rows[] = {TSL_ROW((1))};
    static constexpr MessageDescriptor descriptor{"UnexportedAsync", rows};
};

TSL_DEFINE_MESSAGE(CTarselMessageExportedAsync, "{00000000-0000-0000-0000-000000000021}")
TSL_DEFINE_MESSAGE(CTarselMessageUnexportedAsync, "{00000000-0000-0000-0000-000000000022}")

TSL_API long CTarselMessageUndeclaredHelper() { return 1; }

namespace Tarsel {
TSL_API long ReadField(long v) { return v; }
}  // namespace Tarsel

struct CTarselMessageExportedAsync::Detail {
    static long Twice(long v);
};
long CTarselMessageExportedAsync::Detail::Twice(long v) { return 2 * v; }
