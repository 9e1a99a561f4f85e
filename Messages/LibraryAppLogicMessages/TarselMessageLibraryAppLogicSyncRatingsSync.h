// Rating synchronisation: user ratings and the times they were given, keyed by
// library objects (type 1) or by three lists of outside identifiers (type 2). The
// result carries its code and string only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Needed ahead of the request, whose base class takes the result as a template argument. The
// result names the request in turn, so neither could come first without a forward declaration.
class CTarselMessageLibraryAppLogicSyncRatingsSyncResult;

// The request side of the pair. One class serves both ways of naming the rated items; the type
// given at construction decides which identifier lists count, while the rating lists are common to
// both.
class TSL_API CTarselMessageLibraryAppLogicSyncRatingsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicSyncRatingsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each type has its own enum so that constructors can be overloaded on it. A plain long does
    // not convert to either enum implicitly, so a number read from elsewhere needs a cast.
    enum CTarselMessageLibraryAppLogicSyncRatingsSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicSyncRatingsSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicSyncRatingsSync)
    explicit CTarselMessageLibraryAppLogicSyncRatingsSync(CTarselMessageLibraryAppLogicSyncRatingsSyncMessageType type);
    explicit CTarselMessageLibraryAppLogicSyncRatingsSync(
        CTarselMessageLibraryAppLogicSyncRatingsSyncMisc1MessageType type);
    CTarselMessageLibraryAppLogicSyncRatingsSync(CTarselMessageLibraryAppLogicSyncRatingsSyncMessageType type,
                                                 std::vector<long> ObjectIDs, std::vector<long> UserRatings,
                                                 std::vector<long> LastUserRatedOns);
    CTarselMessageLibraryAppLogicSyncRatingsSync(CTarselMessageLibraryAppLogicSyncRatingsSyncMisc1MessageType type,
                                                 std::vector<std::wstring> MeridanIDs,
                                                 std::vector<std::wstring> MoodLogicIDs,
                                                 std::vector<std::wstring> GracenoteIDs, std::vector<long> UserRatings,
                                                 std::vector<long> LastUserRatedOns);

    // The list getters return references into the message. A caller that needs a list for longer
    // than the message lives must copy it.
    const std::vector<long>& GetObjectIDs() const;
    const std::vector<std::wstring>& GetMeridanIDs() const;
    const std::vector<std::wstring>& GetMoodLogicIDs() const;
    const std::vector<std::wstring>& GetGracenoteIDs() const;
    const std::vector<long>& GetUserRatings() const;
    const std::vector<long>& GetLastUserRatedOns() const;
    // Two rated objects in a type 1 message take six calls: two each to PushObjectIDs,
    // PushUserRatings and PushLastUserRatedOns, with the objects in the same order each time.
    void PushObjectIDs(const long& ObjectID);
    void PushMeridanIDs(const std::wstring& MeridanID);
    void PushMoodLogicIDs(const std::wstring& MoodLogicID);
    void PushGracenoteIDs(const std::wstring& GracenoteID);
    void PushUserRatings(const long& UserRating);
    void PushLastUserRatedOns(const long& LastUserRatedOn);

private:
    // Listed in the layout for type 1 only; the three identifier lists below are listed for type 2
    // only.
    std::vector<long> m_ObjectIDs;
    std::vector<std::wstring> m_MeridanIDs;
    std::vector<std::wstring> m_MoodLogicIDs;
    std::vector<std::wstring> m_GracenoteIDs;
    // Used by both types, so it must line up by position with whichever identifiers the message
    // carries, and with the times in the next list.
    std::vector<long> m_UserRatings;
    std::vector<long> m_LastUserRatedOns;
};

// Adds no members of its own: whatever it reports comes from its base classes, for either request
// type.
class TSL_API CTarselMessageLibraryAppLogicSyncRatingsSyncResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicSyncRatingsSyncResult, CTarselMessageLibraryAppLogicSyncRatingsSync)
};
