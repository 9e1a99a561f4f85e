// The library's exceptions. Accessors throw CTarselException; a handler can
// catch it as CBaseException and ask it for a report of itself and of the
// exceptions nested in it.
#pragma once

#include <string>

#include "ComTypes.h"
#include "Export.h"
#include "WideString.h"

class TSL_API CBaseException {
public:
    CBaseException();
    // Deep copy: the copy owns its own nested exception; its report buffer starts empty.
    CBaseException(const CBaseException& other);
    virtual ~CBaseException();

    // Writes the report, indented by `indent` tabs, into the report buffer and
    // returns its text, valid until the next call or the destruction.
    virtual const wchar_t* Format(int indent);
    virtual const wchar_t* GetReport();
    virtual void DoNothing();
    virtual std::wstring GetTypeName() const;
    virtual std::wstring GetMsg() const;
    // The nested exception, or null; this exception keeps ownership.
    virtual CBaseException* GetNested() const;
    virtual std::wstring FormatDetails(int indent) const;
    virtual void SetMsg(std::wstring text);
    // Replaces the nested exception with a deep copy of `e`.
    virtual void SetNested(const CBaseException& e);
    // A new default-constructed exception of the same type, owned by the caller.
    virtual CBaseException* Clone() const = 0;
    // Copies message, a deep copy of the nested exception (when there is one)
    // and log path into `target`.
    virtual void CopyInto(CBaseException* target) const;

    std::wstring GetLogPath() const;
    void SetLogPath(std::wstring path);
    // The log file on the user's desktop, or the bare file name when there is
    // no desktop folder. Nothing in the library writes that file.
    void InitLogPath();

protected:
    // Deep copy of everything the copy constructor copies.
    CBaseException& operator=(const CBaseException& other);

private:
    std::wstring m_msg;
    CBaseException* m_nested;  // owned
    std::wstring m_report;
    std::wstring m_logPath;
};

class TSL_API CTarselException : public CBaseException {
public:
    // The throw-site constructor: file and line of the throw site, message, hr.
    CTarselException(CWideString file, long line, CWideString msg, HRESULT hr);
    CTarselException();
    CTarselException(const CTarselException& other);
    CTarselException& operator=(const CTarselException& other);
    ~CTarselException() override;

    std::wstring GetTypeName() const override;
    std::wstring FormatDetails(int indent) const override;
    CBaseException* Clone() const override;
    void CopyInto(CBaseException* target) const override;

    void SetFileLine(std::wstring file, long line);
    void SetErrorInfo(std::wstring info);
    std::wstring GetErrorInfo() const;
    // The error information's complete lines, each after `indent` tabs.
    std::wstring FormatErrorInfo(int indent) const;

private:
    long m_hr;
    std::wstring m_errorInfo;
    std::wstring m_file;
    long m_line;
};
