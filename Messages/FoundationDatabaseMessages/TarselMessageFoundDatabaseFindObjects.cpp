#include "TarselMessageFoundDatabaseFindObjects.h"

#include "Messages/framework/MessageDefinition.h"

using Request = CTarselMessageFoundDatabaseFindObjects;
using Result = CTarselMessageFoundDatabaseFindObjectsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseFindObjects)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Filenames, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Filenames),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseFindObjects", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseFindObjectsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SongObjectIds, 10),
        TSL_FIELD(RenditionObjectIds, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SongObjectIds, RenditionObjectIds),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseFindObjectsResultByType", fields, rows, BagAnyType};
};

Request::CTarselMessageFoundDatabaseFindObjects(CTarselMessageFoundDatabaseFindObjectsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

Request::CTarselMessageFoundDatabaseFindObjects(CTarselMessageFoundDatabaseFindObjectsMessageType type,
                                                std::vector<std::wstring> Filenames)
    : Tarsel::CTarselMessageTypes(type), m_Filenames(std::move(Filenames))
{
}

TSL_PLAIN_GETTER(const std::vector<std::wstring>& Request::GetFilenames() const, Filenames)
TSL_PLAIN_PUSHER(void Request::PushFilenames(const std::wstring& Filename), Filenames, Filename)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseFindObjects, "{835155E7-49A3-4ACA-A999-356984F478DA}")

TSL_PLAIN_GETTER(const std::vector<long>& Result::GetSongObjectIds() const, SongObjectIds)
TSL_PLAIN_SETTER(void Result::SetSongObjectIds(const std::vector<long>& SongObjectIds), SongObjectIds)
TSL_PLAIN_PUSHER(void Result::PushSongObjectIds(const long& SongObjectId), SongObjectIds, SongObjectId)
TSL_PLAIN_GETTER(const std::vector<long>& Result::GetRenditionObjectIds() const, RenditionObjectIds)
TSL_PLAIN_SETTER(void Result::SetRenditionObjectIds(const std::vector<long>& RenditionObjectIds), RenditionObjectIds)
TSL_PLAIN_PUSHER(void Result::PushRenditionObjectIds(const long& RenditionObjectId), RenditionObjectIds,
                 RenditionObjectId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseFindObjectsResult, "{2AC15715-E7EE-4861-901C-FD606CC23C2B}")
