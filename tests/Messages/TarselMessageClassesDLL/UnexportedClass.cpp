// A library of two message classes, one declared with TSL_API and one without:
// the check that the message library's build makes after its link must name the
// second, and only it. It exports a free function named like a message class
// too, which the check of the library's exports must name.
#include "Messages/framework/MessageDefinition.h"

class TSL_API CTarselMessageExportedAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    TSL_MESSAGE(CTarselMessageExportedAsync)
};

class CTarselMessageUnexportedAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    TSL_MESSAGE(CTarselMessageUnexportedAsync)
};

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
