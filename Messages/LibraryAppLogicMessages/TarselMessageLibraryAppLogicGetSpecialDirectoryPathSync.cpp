/*
 * Describes a request that has no fields and a result that carries one path, and defines the
 * members of both. The type given to the request's constructor is all it holds, so its layout
 * needs only a row for that type.
 */
#include "TarselMessageLibraryAppLogicGetSpecialDirectoryPathSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync)
{
    // A row without field names still has to be there to list type 1 as a type of this message.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    // With no fields to describe, the descriptor takes just the name and the rows.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetSpecialDirectoryPathSync", rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Path, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Path),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetSpecialDirectoryPathSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync::CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync(
    CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync, "{7DE7FD4A-066C-4DDC-BAF9-E2DBB0AB3121}")

TSL_PLAIN_GETTER(std::wstring& CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult::GetPath(), Path)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult::SetPath(std::wstring& Path), Path)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult,
                   "{70E02318-7B65-4CA5-916A-888A53300C57}")
