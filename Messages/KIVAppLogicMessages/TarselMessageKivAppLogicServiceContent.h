// Content of one of the online music service's views: a range of rows (types 1
// and 2), answered with the rows as columns, or an action on one cell (type 3),
// answered with the result code alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The base class of the request refers to this name before the full definition further down.
class CTarselMessageKivAppLogicServiceContentResult;

// The type is fixed at construction and the class declares no setters, so a request is complete
// once it is built.
class TSL_API CTarselMessageKivAppLogicServiceContent
    : public Tarsel::CTarselMessageSync<CTarselMessageKivAppLogicServiceContentResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Both values share one enum because they take the same arguments and so the same constructor.
    enum CTarselMessageKivAppLogicServiceContentMessageType : long { Type1 = 1, Type2 = 2 };
    // A separate enum, since type 3 takes other arguments. An enum value of one group does not
    // convert to the other, so a range type can't be passed with cell arguments.
    enum CTarselMessageKivAppLogicServiceContentMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageKivAppLogicServiceContent)
    CTarselMessageKivAppLogicServiceContent(CTarselMessageKivAppLogicServiceContentMessageType type,
                                            std::wstring viewID, long startIndex, long endIndex);
    CTarselMessageKivAppLogicServiceContent(CTarselMessageKivAppLogicServiceContentMisc1MessageType type,
                                            std::wstring viewID, long RowIndex, std::wstring ColumnName,
                                            long ClientParam, long ClientAction);

    // Meaningful for all three types, unlike the getters below: the two range getters belong to
    // types 1 and 2, the remaining four to type 3.
    const std::wstring& GetviewID() const;
    long GetstartIndex() const;
    long GetendIndex() const;
    long GetRowIndex() const;
    const std::wstring& GetColumnName() const;
    long GetClientParam() const;
    long GetClientAction() const;

private:
    std::wstring m_viewID;
    // The numeric members get explicit zeros because each constructor sets just those of its own
    // group, and a long without an initialiser would be left indeterminate. Zero is also an
    // ordinary index, so look at the type before reading a range or a row from these.
    long m_startIndex = 0;
    long m_endIndex = 0;
    long m_RowIndex = 0;
    std::wstring m_ColumnName;
    long m_ClientParam = 0;
    long m_ClientAction = 0;
};

// Holds rows as parallel columns: index i in each filled vector describes the same track. Nothing
// in the class ties the lengths together, so the code that fills it has to keep them equal, and a
// reader should expect the columns outside the result's type to be empty.
class TSL_API CTarselMessageKivAppLogicServiceContentResult : public Tarsel::CTarselMessageResult,
                                                              public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageKivAppLogicServiceContentResult, CTarselMessageKivAppLogicServiceContent)

    const std::vector<std::wstring>& GetTrack() const;
    // Takes a whole column at once, as an alternative to building it element by element with the
    // pusher.
    void SetTrack(const std::vector<std::wstring>& Track);
    void PushTrack(const std::wstring& Element);
    const std::vector<std::wstring>& GetArtists() const;
    void SetArtists(const std::vector<std::wstring>& Artists);
    void PushArtists(const std::wstring& Element);
    const std::vector<std::wstring>& GetAlbums() const;
    void SetAlbums(const std::vector<std::wstring>& Albums);
    void PushAlbums(const std::wstring& Element);
    const std::vector<std::wstring>& GetGenres() const;
    void SetGenres(const std::vector<std::wstring>& Genres);
    void PushGenres(const std::wstring& Element);
    // The one column of numbers. Price, Duration and Year are strings, so comparing or sorting
    // them by value needs a conversion first.
    const std::vector<long>& GetRatings() const;
    void SetRatings(const std::vector<long>& Ratings);
    void PushRatings(const long& Element);
    const std::vector<std::wstring>& GetTrackID() const;
    void SetTrackID(const std::vector<std::wstring>& TrackID);
    void PushTrackID(const std::wstring& Element);
    const std::vector<std::wstring>& GetPrice() const;
    void SetPrice(const std::vector<std::wstring>& Price);
    void PushPrice(const std::wstring& Element);
    const std::vector<std::wstring>& GetDuration() const;
    void SetDuration(const std::vector<std::wstring>& Duration);
    void PushDuration(const std::wstring& Element);
    const std::vector<std::wstring>& GetYear() const;
    void SetYear(const std::vector<std::wstring>& Year);
    void PushYear(const std::wstring& Element);
    const std::vector<std::wstring>& GetAdvisory() const;
    void SetAdvisory(const std::vector<std::wstring>& Advisory);
    void PushAdvisory(const std::wstring& Element);
    const std::vector<std::wstring>& GetFlag() const;
    void SetFlag(const std::vector<std::wstring>& Flag);
    void PushFlag(const std::wstring& Element);
    const std::vector<std::wstring>& GetBuyNow() const;
    void SetBuyNow(const std::vector<std::wstring>& BuyNow);
    void PushBuyNow(const std::wstring& Element);

private:
    // All columns start empty, so a result that was never filled reads as zero rows.
    std::vector<std::wstring> m_Track;
    std::vector<std::wstring> m_Artists;
    std::vector<std::wstring> m_Albums;
    std::vector<std::wstring> m_Genres;
    std::vector<long> m_Ratings;
    std::vector<std::wstring> m_TrackID;
    std::vector<std::wstring> m_Price;
    std::vector<std::wstring> m_Duration;
    std::vector<std::wstring> m_Year;
    std::vector<std::wstring> m_Advisory;
    std::vector<std::wstring> m_Flag;
    std::vector<std::wstring> m_BuyNow;
};
