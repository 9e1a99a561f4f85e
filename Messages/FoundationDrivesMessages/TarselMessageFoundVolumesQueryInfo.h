// Volume query: asks the drive foundation for the volumes of a given kind; the
// result answers with their identifiers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Needed because the request names the result as a template argument before the result is defined.
class CTarselMessageFoundVolumesQueryInfoResult;

class TSL_API CTarselMessageFoundVolumesQueryInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundVolumesQueryInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // With a single type, the choice of volumes rests entirely on the kind passed to the
    // constructor.
    enum CTarselMessageFoundVolumesQueryInfoMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundVolumesQueryInfo)
    CTarselMessageFoundVolumesQueryInfo(CTarselMessageFoundVolumesQueryInfoMessageType type, std::wstring Kind);

    std::wstring GetKind();

private:
    std::wstring m_Kind;
};

// Starts with an empty list, so an answer without volumes looks the same as one that was never
// filled.
class TSL_API CTarselMessageFoundVolumesQueryInfoResult : public Tarsel::CTarselMessageResult,
                                                          public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundVolumesQueryInfoResult, CTarselMessageFoundVolumesQueryInfo)

    const std::vector<long>& GetVolumeIDs() const;
    // Takes a const reference, so the caller keeps its own list and may pass a temporary.
    void SetVolumeIDs(const std::vector<long>& VolumeIDs);
    void PushVolumeIDs(const long& VolumeID);

private:
    std::vector<long> m_VolumeIDs;
};
