// The type test of the accessors that test the message type.
#include "Accessors.h"

#include "TarselException.h"
#include "WideString.h"

namespace Tarsel {

void RequireField(const MessageDescriptor& d, long type, std::uint8_t field, const char* file, long line,
                  const char* text)
{
    const TypeRow* row = d.FindRow(type);
    if (row && row->fields.Contains(field)) return;
    throw CTarselException(CWideString(file), line, CWideString(text), E_INVALIDARG);
}

}  // namespace Tarsel
