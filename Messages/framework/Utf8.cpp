/*
 * Converts between wide text and UTF-8 in buffers trimmed afterwards.
 */
#include "Utf8.h"

#include "CodePage.h"

std::string WStringToUtf8(std::wstring text)
{
    std::string out(Platform::CodePage::kUtf8PerWide * text.size(), '\0');
    out.resize(Platform::CodePage::WideToUtf8(text, out.data()));
    return out;
}

std::wstring Utf8ToWString(std::string text)
{
    // No UTF-8 sequence yields more wide units than its bytes.
    std::wstring out(text.size(), L'\0');
    out.resize(Platform::CodePage::Utf8ToWide(text, out.data()));
    return out;
}
