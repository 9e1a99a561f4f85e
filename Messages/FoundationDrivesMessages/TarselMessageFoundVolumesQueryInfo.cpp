/*
 * Defines the volume query and its result, each with a single field. The request carries a kind
 * in, the result carries a list of volume identifiers out, and both use plain accessors that do
 * not depend on the type.
 */
#include "TarselMessageFoundVolumesQueryInfo.h"

#include "Messages/framework/MessageDefinition.h"

// Both bags carry their one field whatever the type; only type 1 has a script object.
TSL_LAYOUT(CTarselMessageFoundVolumesQueryInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Kind, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Kind),
    };
    static constexpr MessageDescriptor descriptor{"FoundVolumesQueryInfo", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundVolumesQueryInfoResult)
{
    // Number 10 is also used by Kind in the request; the two do not clash, as each class has its
    // own table.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(VolumeIDs, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), VolumeIDs),
    };
    static constexpr MessageDescriptor descriptor{"FoundVolumesQueryInfoResultByType", fields, rows, BagAnyType};
};

// The kind is moved in as given, with no check against known kinds; an empty text is stored too.
CTarselMessageFoundVolumesQueryInfo::CTarselMessageFoundVolumesQueryInfo(
    CTarselMessageFoundVolumesQueryInfoMessageType type, std::wstring Kind)
    : Tarsel::CTarselMessageTypes(type), m_Kind(std::move(Kind))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundVolumesQueryInfo::GetKind(), Kind)

TSL_DEFINE_REQUEST(CTarselMessageFoundVolumesQueryInfo, "{FA9D97DB-DAA9-4CA8-952C-A0F833A3BC02}")

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageFoundVolumesQueryInfoResult::GetVolumeIDs() const, VolumeIDs)
TSL_PLAIN_SETTER(void CTarselMessageFoundVolumesQueryInfoResult::SetVolumeIDs(const std::vector<long>& VolumeIDs),
                 VolumeIDs)
TSL_PLAIN_PUSHER(void CTarselMessageFoundVolumesQueryInfoResult::PushVolumeIDs(const long& VolumeID), VolumeIDs,
                 VolumeID)

TSL_DEFINE_MESSAGE(CTarselMessageFoundVolumesQueryInfoResult, "{736887CD-EF7F-4141-8126-7FAE6E8975D8}")
