/*
 * Describes a track notice to the framework and builds it in one of three shapes: a result, a
 * result with a path, or a progress. Each row matches one constructor. BatchID and TrackID are in
 * every row and together say which track is meant, so both have plain getters, while the other
 * getters depend on the type.
 */
#include "TarselMessageFoundNoxTranscoderTrackNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundNoxTranscoderTrackNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_FIELD(TrackID, 11),
        TSL_FIELD(Progress, 12),
        TSL_FIELD(Result, 13),
        TSL_FIELD(Path, 14),
    };
    // The first row covers types 1, 2, 3 and 5. Type 4 is left out of that run because it has a
    // Path as well and so needs a row of its own; widening the run to 5 would put type 4 in two
    // rows.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), 5), BatchID, TrackID, Result),
        TSL_ROW((4), BatchID, TrackID, Result, Path),
        TSL_ROW((6), BatchID, TrackID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"FoundNoxTranscoderTrackNotification", fields, rows};
};

CTarselMessageFoundNoxTranscoderTrackNotification::CTarselMessageFoundNoxTranscoderTrackNotification(
    CTarselMessageFoundNoxTranscoderTrackNotificationMessageType type, long BatchID, long TrackID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_TrackID(TrackID), m_Result(Result)
{
}

// Path is moved into m_Path, so nothing added to the body may read the parameter.
CTarselMessageFoundNoxTranscoderTrackNotification::CTarselMessageFoundNoxTranscoderTrackNotification(
    CTarselMessageFoundNoxTranscoderTrackNotificationMisc1MessageType type, long BatchID, long TrackID, long Result,
    std::wstring Path)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_TrackID(TrackID), m_Result(Result),
      m_Path(std::move(Path))
{
}

// Takes three longs, as the first constructor does, so the enum type alone sends the last one to
// its place: 75 with Type6 becomes m_Progress, with Type5 m_Result.
CTarselMessageFoundNoxTranscoderTrackNotification::CTarselMessageFoundNoxTranscoderTrackNotification(
    CTarselMessageFoundNoxTranscoderTrackNotificationMisc2MessageType type, long BatchID, long TrackID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_TrackID(TrackID), m_Progress(Progress)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundNoxTranscoderTrackNotification::GetBatchID() const, BatchID)
TSL_PLAIN_GETTER(long CTarselMessageFoundNoxTranscoderTrackNotification::GetTrackID() const, TrackID)
TSL_GETTER(long CTarselMessageFoundNoxTranscoderTrackNotification::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageFoundNoxTranscoderTrackNotification::GetResult() const, Result)
TSL_GETTER(std::wstring CTarselMessageFoundNoxTranscoderTrackNotification::GetPath() const, Path)

TSL_DEFINE_MESSAGE(CTarselMessageFoundNoxTranscoderTrackNotification, "{8630148A-F0EE-4B67-92D8-4F30672BEF2F}")
