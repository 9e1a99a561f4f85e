// Permissions query: the request names a media item and a permission type; the
// result answers with a validity window and a count (type 1) or a complex data
// text (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Pairs a synchronous query with the result class that answers it. The request is built in one
// step from its type and two numbers and offers getters but no setters here, while the result is
// filled through setters and read back through getters. The result class is named first because
// the request's base class takes it as a template argument.
class CTarselMessageFoundPlaybackQueryPermissionsInfoResult;

class TSL_API CTarselMessageFoundPlaybackQueryPermissionsInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackQueryPermissionsInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The message type is separate from the permission type passed beside it: Type2 with
    // permission type 1 is still a type 2 message.
    enum CTarselMessageFoundPlaybackQueryPermissionsInfoMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackQueryPermissionsInfo)
    CTarselMessageFoundPlaybackQueryPermissionsInfo(CTarselMessageFoundPlaybackQueryPermissionsInfoMessageType type,
                                                    long PermissionType, long MediaID);

    long GetMediaID() const;
    long GetPermissionType() const;

private:
    // Declared in the reverse of the constructor's argument order; both are long, so swapped
    // arguments still compile.
    long m_MediaID = 0;
    long m_PermissionType = 0;
};

class TSL_API CTarselMessageFoundPlaybackQueryPermissionsInfoResult : public Tarsel::CTarselMessageResult,
                                                                      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackQueryPermissionsInfoResult, CTarselMessageFoundPlaybackQueryPermissionsInfo)

    long GetValidityStart() const;
    void SetValidityStart(long ValidityStart);
    long GetValidityEnd() const;
    void SetValidityEnd(long ValidityEnd);
    long GetCount() const;
    void SetCount(long Count);
    std::wstring GetComplexData() const;
    void SetComplexData(const std::wstring& ComplexData);

private:
    long m_ValidityStart = 0;
    long m_ValidityEnd = 0;
    long m_Count = 0;
    std::wstring m_ComplexData;
};
