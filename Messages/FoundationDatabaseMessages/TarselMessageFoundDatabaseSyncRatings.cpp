/*
 * Defines the rating synchronisation request and its result by static layouts. Type 1 identifies
 * the rated items by object identifiers, type 2 by three lists of text identifiers, and both share
 * the rating and date lists. A request is either built whole from ready lists or created empty and
 * filled through the Push methods. The result has a type but no fields of its own.
 */
#include "TarselMessageFoundDatabaseSyncRatings.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseSyncRatings = CTarselMessageFoundDatabaseSyncRatings;

TSL_LAYOUT(CTarselMessageFoundDatabaseSyncRatings)
{
    // Each field has one key across both types, so UserRatings is 14 in type 1 and in type 2
    // alike.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
        TSL_FIELD(MeridanIds, 11),
        TSL_FIELD(MoodLogicIds, 12),
        TSL_FIELD(GracenoteIds, 13),
        TSL_FIELD(UserRatings, 14),
        TSL_FIELD(LastUserRatedOns, 15),
    };
    // A field travels for the types whose row names it. A new field needs an entry above with an
    // unused key and a place in each row that should carry it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIds, UserRatings, LastUserRatedOns),
        TSL_ROW((2), MeridanIds, MoodLogicIds, GracenoteIds, UserRatings, LastUserRatedOns),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseSyncRatings", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseSyncRatingsResult)
{
    // The empty row still lists types 1 and 2: both are known to the result, and neither has
    // fields.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseSyncRatingsResultByType", rows};
};

// Starts with empty lists. For type 1, each rating then takes one push to ObjectIds, UserRatings
// and LastUserRatedOns, so that equal indexes describe the same item.
FoundDatabaseSyncRatings::CTarselMessageFoundDatabaseSyncRatings(CTarselMessageFoundDatabaseSyncRatingsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

FoundDatabaseSyncRatings::CTarselMessageFoundDatabaseSyncRatings(
    CTarselMessageFoundDatabaseSyncRatingsMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The lists are taken by value and moved in. Their lengths are not compared, so the caller must
// pass them equally long: three objects need three ratings and three dates.
FoundDatabaseSyncRatings::CTarselMessageFoundDatabaseSyncRatings(CTarselMessageFoundDatabaseSyncRatingsMessageType type,
                                                                 std::vector<long> ObjectIds,
                                                                 std::vector<long> UserRatings,
                                                                 std::vector<long> LastUserRatedOns)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIds(std::move(ObjectIds)), m_UserRatings(std::move(UserRatings)),
      m_LastUserRatedOns(std::move(LastUserRatedOns))
{
}

// The three identifier lists have the same type, so their order matters: a swap compiles and files
// identifiers under the wrong key.
FoundDatabaseSyncRatings::CTarselMessageFoundDatabaseSyncRatings(
    CTarselMessageFoundDatabaseSyncRatingsMisc1MessageType type, std::vector<std::wstring> MeridanIds,
    std::vector<std::wstring> MoodLogicIds, std::vector<std::wstring> GracenoteIds, std::vector<long> UserRatings,
    std::vector<long> LastUserRatedOns)
    : Tarsel::CTarselMessageTypes(type), m_MeridanIds(std::move(MeridanIds)), m_MoodLogicIds(std::move(MoodLogicIds)),
      m_GracenoteIds(std::move(GracenoteIds)), m_UserRatings(std::move(UserRatings)),
      m_LastUserRatedOns(std::move(LastUserRatedOns))
{
}

// The plain macros serve the two lists that both types carry; the others serve lists that belong
// to one type.
TSL_GETTER(const std::vector<long>& FoundDatabaseSyncRatings::GetObjectIds() const, ObjectIds)
TSL_PUSHER(void FoundDatabaseSyncRatings::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseSyncRatings::GetMeridanIds() const, MeridanIds)
TSL_PUSHER(void FoundDatabaseSyncRatings::PushMeridanIds(const std::wstring& MeridanId), MeridanIds, MeridanId)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseSyncRatings::GetMoodLogicIds() const, MoodLogicIds)
TSL_PUSHER(void FoundDatabaseSyncRatings::PushMoodLogicIds(const std::wstring& MoodLogicId), MoodLogicIds, MoodLogicId)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseSyncRatings::GetGracenoteIds() const, GracenoteIds)
TSL_PUSHER(void FoundDatabaseSyncRatings::PushGracenoteIds(const std::wstring& GracenoteId), GracenoteIds, GracenoteId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseSyncRatings::GetUserRatings() const, UserRatings)
TSL_PLAIN_PUSHER(void FoundDatabaseSyncRatings::PushUserRatings(const long& UserRating), UserRatings, UserRating)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseSyncRatings::GetLastUserRatedOns() const, LastUserRatedOns)
TSL_PLAIN_PUSHER(void FoundDatabaseSyncRatings::PushLastUserRatedOns(const long& LastUserRatedOn), LastUserRatedOns,
                 LastUserRatedOn)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseSyncRatings, "{E6E826EF-BAD7-445F-A830-58F9068478F6}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseSyncRatingsResult, "{2A2AD2B1-CE45-44BD-A867-7538A3DA9951}")
