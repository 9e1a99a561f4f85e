// A message's script objects, made and read from its class's layout at run time
// (ConvertToNox / ConvertFromNox, which TSL_DEFINE_MESSAGE defines, call these).
#pragma once

#include "Descriptor.h"
#include "TarselMessage.h"
#include "zkEngine.h"

namespace Tarsel {

// Script objects: a call of the tag's constructor with the type and the type's
// fields, or for a result an object of the "ResultByType" constructor whose result
// and fields are set by name; null for a type the class does not know.
TSL_API zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageTypes& base, const void* self,
                           zkMachineRecord* the);
TSL_API zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageResultTypes& base, const void* self,
                           zkMachineRecord* the);
TSL_API void FromNox(const MessageDescriptor& d, CTarselMessageTypes& base, void* self, zkMachineRecord* the,
                     zkSlotRecord object);
TSL_API void FromNox(const MessageDescriptor& d, CTarselMessageResultTypes& base, void* self, zkMachineRecord* the,
                     zkSlotRecord object);

}  // namespace Tarsel
