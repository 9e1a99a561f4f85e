/*
 * Defines a request that carries a list of file names and a result that carries two lists of
 * object identifiers. A layout for each message ties its fields to the message type, and the
 * accessors work on the members behind those fields; layouts and accessors name them without the
 * m_ prefix. The request is filled by its constructor or by pushing names, the result by a setter
 * or a pusher for each list.
 */
#include "TarselMessageFoundDatabaseFindObjects.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseFindObjects = CTarselMessageFoundDatabaseFindObjects;
using FoundDatabaseFindObjectsResult = CTarselMessageFoundDatabaseFindObjectsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseFindObjects)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Filenames, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Filenames),
    };
    // The initializer of a static member sees only members declared before it, so the descriptor
    // has to come after the tables it names.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseFindObjects", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseFindObjectsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SongObjectIds, 10),
        TSL_FIELD(RenditionObjectIds, 11),
    };
    // Both lists share the row of type 1, so a search that finds songs but no renditions still has
    // both fields, one of them empty.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SongObjectIds, RenditionObjectIds),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseFindObjectsResultByType", fields, rows, BagAnyType};
};

FoundDatabaseFindObjects::CTarselMessageFoundDatabaseFindObjects(CTarselMessageFoundDatabaseFindObjectsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The list is taken by value and moved into the member, so a caller that passes a temporary pays
// for no copy of the strings.
FoundDatabaseFindObjects::CTarselMessageFoundDatabaseFindObjects(CTarselMessageFoundDatabaseFindObjectsMessageType type,
                                                                 std::vector<std::wstring> Filenames)
    : Tarsel::CTarselMessageTypes(type), m_Filenames(std::move(Filenames))
{
}

TSL_PLAIN_GETTER(const std::vector<std::wstring>& FoundDatabaseFindObjects::GetFilenames() const, Filenames)
TSL_PLAIN_PUSHER(void FoundDatabaseFindObjects::PushFilenames(const std::wstring& Filename), Filenames, Filename)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseFindObjects, "{835155E7-49A3-4ACA-A999-356984F478DA}")

TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseFindObjectsResult::GetSongObjectIds() const, SongObjectIds)
TSL_PLAIN_SETTER(void FoundDatabaseFindObjectsResult::SetSongObjectIds(const std::vector<long>& SongObjectIds),
                 SongObjectIds)
TSL_PLAIN_PUSHER(void FoundDatabaseFindObjectsResult::PushSongObjectIds(const long& SongObjectId), SongObjectIds,
                 SongObjectId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseFindObjectsResult::GetRenditionObjectIds() const,
                 RenditionObjectIds)
TSL_PLAIN_SETTER(
    void FoundDatabaseFindObjectsResult::SetRenditionObjectIds(const std::vector<long>& RenditionObjectIds),
    RenditionObjectIds)
TSL_PLAIN_PUSHER(void FoundDatabaseFindObjectsResult::PushRenditionObjectIds(const long& RenditionObjectId),
                 RenditionObjectIds, RenditionObjectId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseFindObjectsResult, "{2AC15715-E7EE-4861-901C-FD606CC23C2B}")
