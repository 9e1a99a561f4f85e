// Drive information query: asks the drive foundation, by message type, about its
// drives, one drive's identity and volume, the drives of a type or medium, the
// album and track texts of the disc in a drive and their sources, or hands it one
// or many track property values. The result answers with the fields of that type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request's base class takes the result as a template argument, and the result is defined only
// after the request, so its name has to be known here.
class CTarselMessageFoundDrivesQueryInfoResult;

// Synchronous request, tied to its result class by the template argument of its base. Every object
// has all the fields, but only those in the row of its type are meaningful, so look at the type
// before reading a field.
class TSL_API CTarselMessageFoundDrivesQueryInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDrivesQueryInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The six enums share one numbering from 1 to 11 but are distinct types, and that is what
    // selects the constructor. A plain integer does not convert to them implicitly, so callers
    // name an enumerator. A new value must not repeat a number from another enum.
    enum CTarselMessageFoundDrivesQueryInfoMessageType : long { Type1 = 1 };
    // Types that take a drive and nothing else. Types 8 and 9 also start with a drive but accept
    // further fields, so they have enums of their own.
    enum CTarselMessageFoundDrivesQueryInfoMisc1MessageType : long {
        Type2 = 2,
        Type3 = 3,
        Type6 = 6,
        Type7 = 7,
        Type10 = 10,
        Type11 = 11
    };
    // Searches by drive type; the answer lists matching drives by identifier only, so their
    // details take further queries of types 2 and 3.
    enum CTarselMessageFoundDrivesQueryInfoMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessageFoundDrivesQueryInfoMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageFoundDrivesQueryInfoMisc4MessageType : long { Type8 = 8 };
    // The one enum here with two constructors: lists handed over at once, or pushed entry by
    // entry.
    enum CTarselMessageFoundDrivesQueryInfoMisc5MessageType : long { Type9 = 9 };

    TSL_MESSAGE(CTarselMessageFoundDrivesQueryInfo)
    explicit CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMessageType type);
    CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc1MessageType type, long DriveID);
    CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc2MessageType type, long DriveType);
    CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc3MessageType type, long MediaType);
    // Drive, track and property are all longs in a row, so a call with two of them swapped still
    // compiles; keep to this order.
    CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc4MessageType type, long DriveID,
                                       long TrackID, long PropertyID, std::wstring Value);
    CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc5MessageType type, long DriveID,
                                       std::vector<long> TrackIDs, std::vector<long> PropertyIDs,
                                       std::vector<std::wstring> Values);
    // The drive alone; the three lists start empty and grow through the Push accessors.
    CTarselMessageFoundDrivesQueryInfo(CTarselMessageFoundDrivesQueryInfoMisc5MessageType type, long DriveID);

    const long GetDriveID() const;
    // The getter of DriveType.
    const long GetDriveTypeW() const;
    const long GetMediaType() const;
    const long GetTrackID() const;
    // Returns a copy, so changes to it do not reach the message; PushTrackIDs is the way to add an
    // entry.
    const std::vector<long> GetTrackIDs() const;
    void PushTrackIDs(const long& TrackID);
    const long GetPropertyID() const;
    const std::vector<long> GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);
    const std::wstring GetValue() const;
    const std::vector<std::wstring> GetValues() const;
    void PushValues(const std::wstring& Value);

private:
    // Zero is also the value of a field that no constructor has set, so a 0 does not show by
    // itself whether the type uses the field.
    long m_DriveID = 0;
    long m_DriveType = 0;
    long m_MediaType = 0;
    long m_TrackID = 0;
    // Tracks are numbers here, whereas the TrackIds of the result are strings; the two are not
    // interchangeable.
    std::vector<long> m_TrackIDs;
    long m_PropertyID = 0;
    std::vector<long> m_PropertyIDs;
    std::wstring m_Value;
    std::vector<std::wstring> m_Values;
};

// One result class for all query types. It starts with empty texts and lists and zero numbers, and
// the setters and Push accessors fill in the fields of the type being answered.
class TSL_API CTarselMessageFoundDrivesQueryInfoResult : public Tarsel::CTarselMessageResult,
                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDrivesQueryInfoResult, CTarselMessageFoundDrivesQueryInfo)

    std::vector<long>& GetDriveIDs();
    // Takes a non-const reference, so a temporary or a const vector cannot be passed; the caller
    // needs a named, modifiable list.
    void SetDriveIDs(std::vector<long>& DriveIDs);
    // Extends this list only. For a type 1 answer, drive types and media types are pushed
    // separately, and whoever fills it keeps the three in step.
    void PushDriveIDs(const long& DriveID);
    std::vector<long>& GetDriveTypes();
    void SetDriveTypes(std::vector<long>& DriveTypes);
    void PushDriveTypes(const long& DriveType);
    std::vector<long>& GetMediaTypes();
    void SetMediaTypes(std::vector<long>& MediaTypes);
    void PushMediaTypes(const long& MediaType);
    std::wstring GetVendor();
    void SetVendor(std::wstring Vendor);
    std::wstring GetProduct();
    void SetProduct(std::wstring Product);
    std::wstring GetRevision();
    void SetRevision(std::wstring Revision);
    std::wstring GetVendorSpecific();
    void SetVendorSpecific(std::wstring VendorSpecific);
    std::wstring GetName();
    void SetName(std::wstring Name);
    bool GetRemovable();
    void SetRemovable(bool Removable);
    // A long has 32 bits on Windows, so Capacity and Free hold at most 2,147,483,647 of whatever
    // unit both sides agree on.
    long GetCapacity();
    void SetCapacity(long Capacity);
    long GetFree();
    void SetFree(long Free);
    std::wstring GetAlbumTitle();
    void SetAlbumTitle(std::wstring AlbumTitle);
    std::wstring GetAlbumArtist();
    void SetAlbumArtist(std::wstring AlbumArtist);
    long GetNumTracks();
    void SetNumTracks(long NumTracks);
    std::vector<std::wstring> GetTrackTitles();
    void SetTrackTitles(std::vector<std::wstring> TrackTitles);
    void PushTrackTitles(const std::wstring& TrackTitle);
    std::vector<std::wstring> GetTrackArtists();
    void SetTrackArtists(std::vector<std::wstring> TrackArtists);
    void PushTrackArtists(const std::wstring& TrackArtist);
    // Years travel as text, like titles and artists, so an empty or non-numeric entry is possible
    // and readers must parse before calculating.
    std::vector<std::wstring> GetTrackYears();
    void SetTrackYears(std::vector<std::wstring> TrackYears);
    void PushTrackYears(const std::wstring& TrackYear);
    // Narrow strings, unlike the wide texts around them, so they need a conversion before being
    // joined with those.
    std::vector<std::string> GetTrackIds();
    void SetTrackIds(std::vector<std::string> TrackIds);
    void PushTrackIds(const std::string& TrackId);
    std::wstring GetAlbumGenre();
    void SetAlbumGenre(std::wstring AlbumGenre);
    std::wstring GetAlbumYear();
    void SetAlbumYear(std::wstring AlbumYear);
    long GetAlbumTitleSource();
    void SetAlbumTitleSource(long AlbumTitleSource);
    long GetAlbumArtistSource();
    void SetAlbumArtistSource(long AlbumArtistSource);
    // A list, because each track text can have its own source, while the album fields have a
    // single source number each.
    std::vector<long> GetTrackTitlesSource();
    void SetTrackTitlesSource(std::vector<long> TrackTitlesSource);
    void PushTrackTitlesSource(const long& Source);
    std::vector<long> GetTrackArtistsSource();
    void SetTrackArtistsSource(std::vector<long> TrackArtistsSource);
    void PushTrackArtistsSource(const long& Source);
    std::vector<long> GetTrackYearsSource();
    void SetTrackYearsSource(std::vector<long> TrackYearsSource);
    void PushTrackYearsSource(const long& Source);
    std::vector<long> GetTrackIdsSource();
    void SetTrackIdsSource(std::vector<long> TrackIdsSource);
    void PushTrackIdsSource(const long& Source);
    long GetAlbumGenreSource();
    void SetAlbumGenreSource(long AlbumGenreSource);
    long GetAlbumYearSource();
    void SetAlbumYearSource(long AlbumYearSource);

private:
    std::vector<long> m_DriveIDs;
    std::vector<long> m_DriveTypes;
    std::vector<long> m_MediaTypes;
    std::wstring m_Vendor;
    std::wstring m_Product;
    std::wstring m_Revision;
    std::wstring m_VendorSpecific;
    std::wstring m_Name;
    // False, like the zeros below, is also the unset state, so it is no proof that the drive was
    // examined.
    bool m_Removable = false;
    long m_Capacity = 0;
    long m_Free = 0;
    std::wstring m_AlbumTitle;
    std::wstring m_AlbumArtist;
    // Stored on its own and not derived from the size of m_TrackTitles, so setting one does not
    // update the other.
    long m_NumTracks = 0;
    std::vector<std::wstring> m_TrackTitles;
    std::vector<std::wstring> m_TrackArtists;
    std::vector<std::wstring> m_TrackYears;
    std::vector<std::string> m_TrackIds;
    std::wstring m_AlbumGenre;
    std::wstring m_AlbumYear;
    long m_AlbumTitleSource = 0;
    long m_AlbumArtistSource = 0;
    std::vector<long> m_TrackTitlesSource;
    std::vector<long> m_TrackArtistsSource;
    std::vector<long> m_TrackYearsSource;
    std::vector<long> m_TrackIdsSource;
    long m_AlbumGenreSource = 0;
    long m_AlbumYearSource = 0;
};
