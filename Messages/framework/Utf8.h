// UTF-8 converters used by every script conversion of text. A failed conversion
// gives an empty string; text after an embedded NUL is not converted.
#pragma once

#include <string>

std::string WStringToUtf8(std::wstring text);
std::wstring Utf8ToWString(std::string text);
