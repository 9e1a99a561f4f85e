// Two message classes, one declared with TSL_API and one without, for a
// library of their own (UnexportedClass.cpp).
#pragma once

#include "Messages/framework/MessageDefinition.h"

class TSL_API CTarselMessageExportedAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    TSL_MESSAGE(CTarselMessageExportedAsync)

private:
    struct Detail;  // defined by the source alone
};

class CTarselMessageUnexportedAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    TSL_MESSAGE(CTarselMessageUnexportedAsync)
};
