// A notice about the content licence of one file, named by its path.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageEmdContentLicense : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdContentLicenseMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageEmdContentLicense)
    CTarselMessageEmdContentLicense(CTarselMessageEmdContentLicenseMessageType type, std::wstring FilePath);

    std::wstring GetFilePath() const;

private:
    std::wstring m_FilePath;
};
