#include "Utf8.h"

#include "CodePage.h"

#include <string_view>

std::string WStringToUtf8(std::wstring text)
{
    std::wstring_view view(text);
    std::string out;
    if (!Platform::CodePage::WideToUtf8(view.substr(0, view.find(L'\0')), out)) out.clear();
    return out;
}

std::wstring Utf8ToWString(std::string text)
{
    std::string_view view(text);
    std::wstring out;
    if (!Platform::CodePage::Utf8ToWide(view.substr(0, view.find('\0')), out)) out.clear();
    return out;
}
