// Special directory: asks for the path of the library's special directory; the
// request carries nothing but its type, the result the path.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync)
    explicit CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync(
        CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncMessageType type);
};

class TSL_API CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult,
               CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync)

    // The path itself, for the caller to change in place.
    std::wstring& GetPath();
    void SetPath(std::wstring& Path);

private:
    std::wstring m_Path;
};
