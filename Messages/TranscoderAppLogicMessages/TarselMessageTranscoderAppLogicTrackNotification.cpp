/*
 * Defines an asynchronous notice about one object of a batch, with a table of the fields each type
 * carries. The enum type picks one of three constructors, which stores the identifiers with either
 * an outcome or a progress value. The getters for progress, result, path and size then check the
 * type against the table and throw CTarselException when its row lacks the field.
 */
#include "TarselMessageTranscoderAppLogicTrackNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageTranscoderAppLogicTrackNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_FIELD(ObjectID, 11),
        TSL_FIELD(Progress, 12),
        TSL_FIELD(Result, 13),
        TSL_FIELD(Path, 14),
        TSL_FIELD(Size, 15),
    };
    // TSL_TYPES(1, 3) stands for the run 1, 2, 3, so the first row covers types 1, 2, 3 and 5.
    // GetResult on a type 6 notice throws "Unable to get Result."
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), 5), BatchID, ObjectID, Result),
        TSL_ROW((4), BatchID, ObjectID, Result, Path, Size),
        TSL_ROW((6), BatchID, ObjectID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"TranscoderAppLogicTrackNotification", fields, rows};
};

CTarselMessageTranscoderAppLogicTrackNotification::CTarselMessageTranscoderAppLogicTrackNotification(
    CTarselMessageTranscoderAppLogicTrackNotificationMessageType type, long BatchID, long ObjectID, long Result)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_ObjectID(ObjectID), m_Result(Result)
{
}

CTarselMessageTranscoderAppLogicTrackNotification::CTarselMessageTranscoderAppLogicTrackNotification(
    CTarselMessageTranscoderAppLogicTrackNotificationMisc1MessageType type, long BatchID, long ObjectID, long Result,
    std::wstring Path, long Size)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_ObjectID(ObjectID), m_Result(Result),
      m_Path(std::move(Path)), m_Size(Size)
{
}

// m_Result stays 0, which cannot pass for an outcome because GetResult throws for type 6.
CTarselMessageTranscoderAppLogicTrackNotification::CTarselMessageTranscoderAppLogicTrackNotification(
    CTarselMessageTranscoderAppLogicTrackNotificationMisc2MessageType type, long BatchID, long ObjectID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_ObjectID(ObjectID), m_Progress(Progress)
{
}

// All rows carry BatchID and ObjectID, so these two need no test for types 1 to 6.
TSL_PLAIN_GETTER(long CTarselMessageTranscoderAppLogicTrackNotification::GetBatchID() const, BatchID)
TSL_PLAIN_GETTER(long CTarselMessageTranscoderAppLogicTrackNotification::GetObjectID() const, ObjectID)
TSL_GETTER(long CTarselMessageTranscoderAppLogicTrackNotification::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageTranscoderAppLogicTrackNotification::GetResult() const, Result)
TSL_GETTER(std::wstring CTarselMessageTranscoderAppLogicTrackNotification::GetPath() const, Path)
TSL_GETTER(long CTarselMessageTranscoderAppLogicTrackNotification::GetSize() const, Size)

TSL_DEFINE_MESSAGE(CTarselMessageTranscoderAppLogicTrackNotification, "{51B136FA-211E-4AF9-AE4B-BC53B6374DEA}")
