// UTF-8 converters used by every script conversion of text. A failed conversion
// gives an empty string; text after an embedded NUL is not converted.
#pragma once

#include <string>

#include "Export.h"

TSL_API std::string WStringToUtf8(std::wstring text);
TSL_API std::wstring Utf8ToWString(std::string text);
