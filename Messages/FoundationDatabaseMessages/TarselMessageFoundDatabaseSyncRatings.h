// Rating synchronisation: user ratings and their dates, keyed by database objects
// (type 1) or by three lists of outside identifiers (type 2). The result carries
// the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

class CTarselMessageFoundDatabaseSyncRatingsResult;

// Request answered by the result class below. The lists are parallel: entry i of the identifier
// lists in use goes with entry i of the ratings and of the dates.
class TSL_API CTarselMessageFoundDatabaseSyncRatings
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseSyncRatingsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each type has its own enum, so the compiler ties Type1 to the constructor with object
    // identifiers and Type2 to the one with text identifiers. A bare number does not convert to
    // either enum.
    enum CTarselMessageFoundDatabaseSyncRatingsMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseSyncRatingsMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseSyncRatings)
    explicit CTarselMessageFoundDatabaseSyncRatings(CTarselMessageFoundDatabaseSyncRatingsMessageType type);
    // For filling step by step: one rating of type 2 takes five pushes, one to each text
    // identifier list, one to UserRatings and one to LastUserRatedOns.
    explicit CTarselMessageFoundDatabaseSyncRatings(CTarselMessageFoundDatabaseSyncRatingsMisc1MessageType type);
    CTarselMessageFoundDatabaseSyncRatings(CTarselMessageFoundDatabaseSyncRatingsMessageType type,
                                           std::vector<long> ObjectIds, std::vector<long> UserRatings,
                                           std::vector<long> LastUserRatedOns);
    CTarselMessageFoundDatabaseSyncRatings(CTarselMessageFoundDatabaseSyncRatingsMisc1MessageType type,
                                           std::vector<std::wstring> MeridanIds, std::vector<std::wstring> MoodLogicIds,
                                           std::vector<std::wstring> GracenoteIds, std::vector<long> UserRatings,
                                           std::vector<long> LastUserRatedOns);

    const std::vector<long>& GetObjectIds() const;
    // Appends to this list alone; keeping the other lists equally long is up to the caller.
    void PushObjectIds(const long& ObjectId);
    const std::vector<std::wstring>& GetMeridanIds() const;
    void PushMeridanIds(const std::wstring& MeridanId);
    const std::vector<std::wstring>& GetMoodLogicIds() const;
    void PushMoodLogicIds(const std::wstring& MoodLogicId);
    const std::vector<std::wstring>& GetGracenoteIds() const;
    void PushGracenoteIds(const std::wstring& GracenoteId);
    const std::vector<long>& GetUserRatings() const;
    void PushUserRatings(const long& UserRating);
    const std::vector<long>& GetLastUserRatedOns() const;
    void PushLastUserRatedOns(const long& LastUserRatedOn);

private:
    // Used by type 1; the three text lists below are used by type 2.
    std::vector<long> m_ObjectIds;
    std::vector<std::wstring> m_MeridanIds;
    std::vector<std::wstring> m_MoodLogicIds;
    std::vector<std::wstring> m_GracenoteIds;
    // Shared by both types, as are the dates.
    std::vector<long> m_UserRatings;
    std::vector<long> m_LastUserRatedOns;
};

// Its type numbers are those of the request, 1 and 2.
class TSL_API CTarselMessageFoundDatabaseSyncRatingsResult : public Tarsel::CTarselMessageResult,
                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseSyncRatingsResult, CTarselMessageFoundDatabaseSyncRatings)
};
