/*
 * Builds, copies and formats chains of exceptions in which each exception owns the one nested in
 * it. Copying goes through two virtual calls: Clone makes an empty object and CopyInto fills it,
 * and CopyInto in turn calls SetNested, which copies the next link the same way until the chain
 * ends. Formatting walks the same chain, one tab deeper per level, and each object keeps its text
 * in its own report buffer. CTarselException adds the throw site, HRESULT and error information,
 * and extends both paths by calling the base version first.
 */
#include "TarselException.h"

#include <cstdint>
#include <cwchar>
#include <iterator>
#include <memory>

#include "ShellFolders.h"
#include "Unicode.h"

namespace {

const wchar_t kLogFileName[] = L"TarselExceptions.log";

// A new exception of e's type holding a deep copy of e; null when e makes none.
CBaseException* DeepCopy(const CBaseException& e)
{
    // The unique_ptr frees the partly filled copy if CopyInto throws.
    std::unique_ptr<CBaseException> copy(e.Clone());
    if (copy) e.CopyInto(copy.get());
    return copy.release();
}

std::wstring Tabs(int indent) { return std::wstring(indent > 0 ? indent : 0, L'\t'); }

using Platform::CodePage::UpToNul;

}  // namespace

// ---- CBaseException ----

CBaseException::CBaseException() : m_nested(nullptr) {}

CBaseException::CBaseException(const CBaseException& other)
    : m_msg(other.m_msg), m_nested(other.m_nested ? DeepCopy(*other.m_nested) : nullptr), m_logPath(other.m_logPath)
{
}

CBaseException& CBaseException::operator=(const CBaseException& other)
{
    // Copy the nested exception first: `other` may be nested in this one.
    CBaseException* nested = other.m_nested ? DeepCopy(*other.m_nested) : nullptr;
    m_msg = other.m_msg;
    m_logPath = other.m_logPath;
    // The old report describes the replaced contents; pointers Format returned earlier end here.
    m_report.clear();
    // Deleted only after the strings are read, because `other` may live inside this nested
    // exception.
    delete m_nested;
    m_nested = nested;
    return *this;
}

CBaseException::~CBaseException() { delete m_nested; }

// At indent 0 the report opens with "Exception: "; a nested one at indent 1 opens with a tab and
// "Nested Exception: ". Formatting the outer exception also rewrites the buffers of those nested
// in it, so text pointers taken from them earlier go stale.
const wchar_t* CBaseException::Format(int indent)
{
    const std::wstring tabs = Tabs(indent);
    const std::wstring type = GetTypeName();
    m_report.clear();
    if (indent > 0) m_report += tabs + L"Nested ";
    m_report += L"Exception: " + type + L"\n";
    m_report += FormatDetails(indent) + L"\n";
    if (m_nested) m_report += m_nested->Format(indent + 1);
    m_report += tabs + L"End " + type + L"\n";
    return m_report.c_str();
}

const wchar_t* CBaseException::GetReport() { return Format(0); }

void CBaseException::DoNothing() {}

std::wstring CBaseException::GetTypeName() const { return L"CBaseException"; }

std::wstring CBaseException::GetMsg() const { return UpToNul(m_msg); }

CBaseException* CBaseException::GetNested() const { return m_nested; }

std::wstring CBaseException::FormatDetails(int indent) const
{
    return L"\t" + Tabs(indent) + L"msg = " + UpToNul(m_msg);
}

void CBaseException::SetMsg(std::wstring text) { m_msg = std::move(text); }

void CBaseException::SetNested(const CBaseException& e)
{
    // Copy before deleting the current one: `e` may be the current nested
    // exception or hold it.
    CBaseException* nested = DeepCopy(e);
    delete m_nested;
    m_nested = nested;
}

// Without a nested exception here, the target keeps its own; a fresh object from Clone has none.
void CBaseException::CopyInto(CBaseException* target) const
{
    if (target == nullptr) return;
    target->SetMsg(m_msg);
    if (m_nested) target->SetNested(*m_nested);
    target->SetLogPath(m_logPath);
}

std::wstring CBaseException::GetLogPath() const { return m_logPath; }

void CBaseException::SetLogPath(std::wstring path) { m_logPath = std::move(path); }

void CBaseException::InitLogPath()
{
    std::wstring desktop;
    if (Platform::Shell::DesktopDirectory(desktop)) m_logPath = desktop + L"/" + kLogFileName;
    else m_logPath = kLogFileName;
}

// ---- CTarselException ----

CTarselException::CTarselException(CWideString file, long line, CWideString msg, HRESULT hr)
    : m_hr(hr), m_file(std::move(file)), m_line(line)
{
    SetMsg(std::move(msg));
    InitLogPath();
}

// Leaves the log path empty, unlike the throw-site constructor; in a deep copy CopyInto supplies
// it.
CTarselException::CTarselException() : m_hr(0), m_line(0) {}

CTarselException::CTarselException(const CTarselException& other)
    : CBaseException(other), m_hr(other.m_hr), m_errorInfo(other.m_errorInfo), m_file(other.m_file),
      m_line(other.m_line)
{
}

CTarselException& CTarselException::operator=(const CTarselException& other)
{
    CBaseException::operator=(other);
    m_hr = other.m_hr;
    m_errorInfo = other.m_errorInfo;
    m_file = other.m_file;
    m_line = other.m_line;
    return *this;
}

CTarselException::~CTarselException() = default;

std::wstring CTarselException::GetTypeName() const { return L"CTarselException"; }

std::wstring CTarselException::FormatDetails(int indent) const
{
    const std::wstring tabs = Tabs(indent);
    std::wstring details = CBaseException::FormatDetails(indent) + L"\t" + tabs;
    if (!m_errorInfo.empty()) details += L"ErrorInfo = \n" + FormatErrorInfo(indent + 2);

    // The HRESULT's 32 bits, whatever the width of long.
    wchar_t number[32];
    // Where long has 64 bits, a negative code is sign-extended; the cast keeps the low half, so
    // -2147467259 prints as 0x80004005.
    std::swprintf(number, std::size(number), L"0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(m_hr)));
    details += L"\n\t" + tabs + L"hr = " + number;
    std::swprintf(number, std::size(number), L"%ld", m_line);
    details += L"\n\t" + tabs + L"line = " + m_file + L":" + number;
    return details;
}

// A derived class that does not override this is deep-copied as a plain CTarselException.
CBaseException* CTarselException::Clone() const { return new CTarselException(); }

void CTarselException::CopyInto(CBaseException* target) const
{
    CBaseException::CopyInto(target);
    // A target of another type receives only the base's fields.
    if (auto* exception = dynamic_cast<CTarselException*>(target)) {
        exception->SetFileLine(m_file, m_line);
        exception->SetErrorInfo(m_errorInfo);
        exception->m_hr = m_hr;
    }
}

void CTarselException::SetFileLine(std::wstring file, long line)
{
    m_file = std::move(file);
    m_line = line;
}

void CTarselException::SetErrorInfo(std::wstring info) { m_errorInfo = std::move(info); }

std::wstring CTarselException::GetErrorInfo() const { return m_errorInfo; }

// Text after the last newline is left out: "a\nb\nc" gives the lines a and b, and text without a
// newline gives nothing.
std::wstring CTarselException::FormatErrorInfo(int indent) const
{
    const std::wstring tabs = Tabs(indent);
    std::wstring text;
    std::size_t start = 0;
    for (std::size_t end = m_errorInfo.find(L'\n'); end != std::wstring::npos; end = m_errorInfo.find(L'\n', start)) {
        text += tabs + m_errorInfo.substr(start, end + 1 - start);
        start = end + 1;
    }
    return text;
}
