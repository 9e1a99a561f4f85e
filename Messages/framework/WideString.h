// The library's wide-string type: std::wstring (UTF-32 on this platform) built
// from narrow text, from wide text, or from a string-table identifier.
#pragma once

#include <string>

#include "Export.h"
#include "StringTable.h"

class TSL_API CWideString : public std::wstring {
public:
    // Narrow text widened through the global locale's character conversion;
    // null or empty text gives an empty string. A non-null value below 0x10000
    // is a string-table identifier of the main program instead.
    CWideString(const char* text);
    // Wide text; null gives an empty string. A non-null value below 0x10000 is
    // a string-table identifier of the main program instead.
    CWideString(const wchar_t* text);

    // Loads string `id` from the string table of `module` (the main program's
    // when null). Returns false, leaving the string unchanged, when the string's
    // block is missing; otherwise the string becomes the loaded text (empty when
    // the block lacks that string) and the result tells whether it was found.
    bool LoadFromResource(unsigned id, Platform::Resources::ModuleHandle module = nullptr);
};
