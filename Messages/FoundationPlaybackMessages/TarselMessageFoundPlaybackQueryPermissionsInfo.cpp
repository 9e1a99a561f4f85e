/*
 * Describes a permission query and an answer that comes in two forms. Both request types send the
 * same pair, a permission type and a media identifier; the message type then decides whether the
 * result carries three numbers or one text. PermissionType is a field of the request and is
 * separate from the message type that selects the rows.
 */
#include "TarselMessageFoundPlaybackQueryPermissionsInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackQueryPermissionsInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(MediaID, 10),
        TSL_FIELD(PermissionType, 11),
    };
    // Packs the permission type first: asking for permission type 3 on media 7 gives 3, then 7.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), PermissionType, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryPermissionsInfo", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackQueryPermissionsInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ValidityStart, 10),
        TSL_FIELD(ValidityEnd, 11),
        TSL_FIELD(Count, 12),
        TSL_FIELD(ComplexData, 13),
    };
    // The two rows have no field in common, so a value set for one type is not carried under the
    // other.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ValidityStart, ValidityEnd, Count),
        TSL_ROW((2), ComplexData),
    };
    // Has no BagAnyType, unlike the request, because what the bag holds depends on the type.
    static constexpr MessageDescriptor descriptor{"FoundPlaybackQueryPermissionsInfoResultByType", fields, rows};
};

// Both numbers are long and swap without a compile error; the permission type comes first.
CTarselMessageFoundPlaybackQueryPermissionsInfo::CTarselMessageFoundPlaybackQueryPermissionsInfo(
    CTarselMessageFoundPlaybackQueryPermissionsInfoMessageType type, long PermissionType, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_MediaID(MediaID), m_PermissionType(PermissionType)
{
}

// Plain, as both types of the request carry both fields; the result's accessors are bound to its
// types instead.
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryPermissionsInfo::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(long CTarselMessageFoundPlaybackQueryPermissionsInfo::GetPermissionType() const, PermissionType)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackQueryPermissionsInfo, "{44161812-ED8C-4F2E-AC89-E7B64E7E1AE4}")

TSL_GETTER(long CTarselMessageFoundPlaybackQueryPermissionsInfoResult::GetValidityStart() const, ValidityStart)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryPermissionsInfoResult::SetValidityStart(long ValidityStart),
           ValidityStart)
TSL_GETTER(long CTarselMessageFoundPlaybackQueryPermissionsInfoResult::GetValidityEnd() const, ValidityEnd)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryPermissionsInfoResult::SetValidityEnd(long ValidityEnd), ValidityEnd)
TSL_GETTER(long CTarselMessageFoundPlaybackQueryPermissionsInfoResult::GetCount() const, Count)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryPermissionsInfoResult::SetCount(long Count), Count)
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackQueryPermissionsInfoResult::GetComplexData() const, ComplexData)
TSL_SETTER(void CTarselMessageFoundPlaybackQueryPermissionsInfoResult::SetComplexData(const std::wstring& ComplexData),
           ComplexData)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackQueryPermissionsInfoResult, "{983E0A1C-20C8-4815-8124-6E13DAE6FF68}")
