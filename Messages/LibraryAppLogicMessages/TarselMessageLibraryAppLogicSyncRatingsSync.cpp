/*
 * Describes a rating synchronisation request and its result to the message framework, and builds
 * the request in memory. The layout tables tie each field to a number and to the message types
 * that carry it. A constructor fixes the type, then either leaves the lists empty for the Push
 * methods or takes them all at once. Identifiers, ratings and rating times sit in separate lists
 * with no link but position, and list lengths are not compared here, so a caller has to fill the
 * lists in step.
 */
#include "TarselMessageLibraryAppLogicSyncRatingsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicSyncRatingsSync)
{
    // The numbers run from 10 to 15 without a gap or a repeat; a new field needs one that is still
    // free.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(MeridanIDs, 11),
        TSL_FIELD(MoodLogicIDs, 12),
        TSL_FIELD(GracenoteIDs, 13),
        TSL_FIELD(UserRatings, 14),
        TSL_FIELD(LastUserRatedOns, 15),
    };
    // The rating lists stand in both rows and the identifiers in one each: a type 1 message
    // carries three lists, a type 2 message five, without ObjectIDs.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, UserRatings, LastUserRatedOns),
        TSL_ROW((2), MeridanIDs, MoodLogicIDs, GracenoteIDs, UserRatings, LastUserRatedOns),
    };
    // Has to stay below the two arrays, since its initialiser names them.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicSyncRatingsSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicSyncRatingsSyncResult)
{
    // The inner parentheses keep "1, 2" together as one macro argument. Without them the 2 would
    // be read as the first field of a row for type 1.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicSyncRatingsSyncResultByType", rows};
};

using LibraryAppLogicSyncRatingsSync = CTarselMessageLibraryAppLogicSyncRatingsSync;

LibraryAppLogicSyncRatingsSync::CTarselMessageLibraryAppLogicSyncRatingsSync(
    CTarselMessageLibraryAppLogicSyncRatingsSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The enum type of the argument selects the overload, so Type2 lands here and Type1 in the
// constructor above. Both leave the lists empty for the Push methods.
LibraryAppLogicSyncRatingsSync::CTarselMessageLibraryAppLogicSyncRatingsSync(
    CTarselMessageLibraryAppLogicSyncRatingsSyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The lists are taken by value and moved into the members, so a caller that passes temporaries or
// moved lists pays for no copy. The three outside identifier lists stay empty.
LibraryAppLogicSyncRatingsSync::CTarselMessageLibraryAppLogicSyncRatingsSync(
    CTarselMessageLibraryAppLogicSyncRatingsSyncMessageType type, std::vector<long> ObjectIDs,
    std::vector<long> UserRatings, std::vector<long> LastUserRatedOns)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_UserRatings(std::move(UserRatings)),
      m_LastUserRatedOns(std::move(LastUserRatedOns))
{
}

// The three identifier lists share one C++ type, as do the two rating lists. Arguments given in
// the wrong order would still compile, so check them against this signature.
LibraryAppLogicSyncRatingsSync::CTarselMessageLibraryAppLogicSyncRatingsSync(
    CTarselMessageLibraryAppLogicSyncRatingsSyncMisc1MessageType type, std::vector<std::wstring> MeridanIDs,
    std::vector<std::wstring> MoodLogicIDs, std::vector<std::wstring> GracenoteIDs, std::vector<long> UserRatings,
    std::vector<long> LastUserRatedOns)
    : Tarsel::CTarselMessageTypes(type), m_MeridanIDs(std::move(MeridanIDs)), m_MoodLogicIDs(std::move(MoodLogicIDs)),
      m_GracenoteIDs(std::move(GracenoteIDs)), m_UserRatings(std::move(UserRatings)),
      m_LastUserRatedOns(std::move(LastUserRatedOns))
{
}

TSL_GETTER(const std::vector<long>& LibraryAppLogicSyncRatingsSync::GetObjectIDs() const, ObjectIDs)
TSL_GETTER(const std::vector<std::wstring>& LibraryAppLogicSyncRatingsSync::GetMeridanIDs() const, MeridanIDs)
TSL_GETTER(const std::vector<std::wstring>& LibraryAppLogicSyncRatingsSync::GetMoodLogicIDs() const, MoodLogicIDs)
TSL_GETTER(const std::vector<std::wstring>& LibraryAppLogicSyncRatingsSync::GetGracenoteIDs() const, GracenoteIDs)
// Both types carry the rating lists: their accessors work whatever the type.
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSyncRatingsSync::GetUserRatings() const, UserRatings)
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicSyncRatingsSync::GetLastUserRatedOns() const, LastUserRatedOns)
TSL_PUSHER(void LibraryAppLogicSyncRatingsSync::PushObjectIDs(const long& ObjectID), ObjectIDs, ObjectID)
TSL_PUSHER(void LibraryAppLogicSyncRatingsSync::PushMeridanIDs(const std::wstring& MeridanID), MeridanIDs, MeridanID)
TSL_PUSHER(void LibraryAppLogicSyncRatingsSync::PushMoodLogicIDs(const std::wstring& MoodLogicID), MoodLogicIDs,
           MoodLogicID)
TSL_PUSHER(void LibraryAppLogicSyncRatingsSync::PushGracenoteIDs(const std::wstring& GracenoteID), GracenoteIDs,
           GracenoteID)
TSL_PLAIN_PUSHER(void LibraryAppLogicSyncRatingsSync::PushUserRatings(const long& UserRating), UserRatings, UserRating)
TSL_PLAIN_PUSHER(void LibraryAppLogicSyncRatingsSync::PushLastUserRatedOns(const long& LastUserRatedOn),
                 LastUserRatedOns, LastUserRatedOn)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicSyncRatingsSync, "{595230D1-5AC8-4CD2-806B-6B366830F756}")
TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicSyncRatingsSyncResult, "{266A8917-567F-415C-8CE1-A3090A172675}")
