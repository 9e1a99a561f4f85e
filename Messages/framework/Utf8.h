// UTF-8 converters, the ones every script conversion of text uses (through the
// same one-pass converters). Text is converted up to its first NUL. What cannot
// be converted is replaced, never the whole text: a malformed UTF-8 sequence
// becomes U+FFFD, one for each maximal ill-formed subpart, and so does a
// surrogate value or a value above U+10FFFF in wide text.
#pragma once

#include <string>

#include "Export.h"

TSL_API std::string WStringToUtf8(std::wstring text);
TSL_API std::wstring Utf8ToWString(std::string text);
