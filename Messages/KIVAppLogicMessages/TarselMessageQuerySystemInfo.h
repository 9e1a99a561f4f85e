// System information query: asks for the operating system and the locale
// (type 1), or sends a state type and is answered with the rights state (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the request uses it as a template argument before its definition.
class CTarselMessageQuerySystemInfoResult;

class TSL_API CTarselMessageQuerySystemInfo : public Tarsel::CTarselMessageSync<CTarselMessageQuerySystemInfoResult>,
                                              public Tarsel::CTarselMessageTypes {
public:
    // Two enums instead of one let the compiler choose the constructor, so a type 1 query cannot
    // be given a state type and a type 2 query cannot be built here without one.
    enum CTarselMessageQuerySystemInfoMessageType : long { Type1 = 1 };
    enum CTarselMessageQuerySystemInfoMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageQuerySystemInfo)
    explicit CTarselMessageQuerySystemInfo(CTarselMessageQuerySystemInfoMessageType type);
    CTarselMessageQuerySystemInfo(CTarselMessageQuerySystemInfoMisc1MessageType type, std::wstring StateType);

    const std::wstring& GetStateType() const;

private:
    // Empty in a query built as type 1.
    std::wstring m_StateType;
};

class TSL_API CTarselMessageQuerySystemInfoResult : public Tarsel::CTarselMessageResult,
                                                    public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageQuerySystemInfoResult, CTarselMessageQuerySystemInfo)

    std::wstring GetOSVersion() const;
    void SetOSVersion(std::wstring OSVersion);
    std::wstring GetOSBuild() const;
    void SetOSBuild(std::wstring OSBuild);
    std::wstring GetSvcPackVersion() const;
    void SetSvcPackVersion(std::wstring SvcPackVersion);
    std::wstring GetWindowsName() const;
    void SetWindowsName(std::wstring WindowsName);
    std::wstring GetWindowsFullName() const;
    void SetWindowsFullName(std::wstring WindowsFullName);
    std::wstring GetSvcPack() const;
    void SetSvcPack(std::wstring SvcPack);
    // Language and the telephone region are numbers, while the ISO region is text, so the two
    // region values are not interchangeable.
    long GetLanguage() const;
    void SetLanguage(long Language);
    std::wstring GetRegionISO() const;
    void SetRegionISO(std::wstring RegionISO);
    long GetRegionTel() const;
    void SetRegionTel(long RegionTel);
    // Returned by reference, whereas the other string getters of this class return copies. Keep
    // the result alive while the reference is in use.
    const std::wstring& GetDrmState() const;
    void SetDrmState(const std::wstring& DrmState);

private:
    std::wstring m_OSVersion;
    std::wstring m_OSBuild;
    std::wstring m_SvcPackVersion;
    std::wstring m_WindowsName;
    std::wstring m_WindowsFullName;
    std::wstring m_SvcPack;
    // The two long members are set to 0 so that they never hold an indeterminate value; a reader
    // cannot tell such a 0 from one that was set explicitly.
    long m_Language = 0;
    std::wstring m_RegionISO;
    long m_RegionTel = 0;
    // The one member that belongs to a type 2 answer; the members above it belong to type 1.
    std::wstring m_DrmState;
};
