/*
 * Describes a request that carries the id of one view and a result that carries one size, and
 * defines the constructor and accessors of both. The field names used in the layouts return in the
 * accessor macros, so they have to change together.
 */
#include "TarselMessageLibraryAppLogicGetViewSizeSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetViewSizeSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetViewSizeSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetViewSizeSyncResult)
{
    // Number 10 is the view in the request and the size here; the two layouts count separately, so
    // the numbers do not clash.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Size, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Size),
    };
    // As in the request, BagAnyType keeps the field in the bag whatever the type.
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetViewSizeSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicGetViewSizeSync::CTarselMessageLibraryAppLogicGetViewSizeSync(
    CTarselMessageLibraryAppLogicGetViewSizeSyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetViewSizeSync::GetViewID() const, ViewID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetViewSizeSync, "{E90979B3-A81D-42E4-B466-56434C3C333C}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetViewSizeSyncResult::GetSize() const, Size)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetViewSizeSyncResult::SetSize(long Size), Size)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetViewSizeSyncResult, "{300C627F-AC30-4BF2-93AB-30B50BCDCE33}")
