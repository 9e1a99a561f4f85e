/*
 * Describes a view-navigation request and its result as data tables, and defines the constructors
 * and accessors that go with them. Each layout numbers its fields, lists the fields that belong to
 * a message type, and joins both tables in a named descriptor. A caller picks a constructor by
 * type, which fills just the fields in that type's row; the result then holds an object identifier
 * and a file path. A change to a type's fields has to be made in its row, constructor and
 * accessors together.
 */
#include "TarselMessageLibraryAppLogicNavigateViewSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicNavigateViewSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ObjectID, 11),
        TSL_FIELD(SequenceState, 12),
        TSL_FIELD(RepeatState, 13),
    };
    // Types in one row share a field list, and the inner parentheses keep a list such as (2, 3)
    // together as one macro argument. Type 2 thus has four fields, while type 1 has two.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, SequenceState),
        TSL_ROW((2, 3), ViewID, ObjectID, SequenceState, RepeatState),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicNavigateViewSync", fields, rows};
};

// The object reached and its file travel in every bag, and to the script side for
// types 1 to 3.
TSL_LAYOUT(CTarselMessageLibraryAppLogicNavigateViewSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ReturnedObjectID, 10),
        TSL_FIELD(FilePath, 11),
    };
    // TSL_TYPES(1, 3) is the range 1 to 3, so type 2 is included, matching the three request
    // types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), ReturnedObjectID, FilePath),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicNavigateViewSyncResultByType", fields, rows, BagAnyType};
};

// m_ObjectID and m_RepeatState stay at their default of 0, because the type 1 row does not list
// them.
CTarselMessageLibraryAppLogicNavigateViewSync::CTarselMessageLibraryAppLogicNavigateViewSync(
    CTarselMessageLibraryAppLogicNavigateViewSyncMessageType type, long ViewID, long SequenceState)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_SequenceState(SequenceState)
{
}

CTarselMessageLibraryAppLogicNavigateViewSync::CTarselMessageLibraryAppLogicNavigateViewSync(
    CTarselMessageLibraryAppLogicNavigateViewSyncMisc1MessageType type, long ViewID, long ObjectID, long SequenceState,
    long RepeatState)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ObjectID(ObjectID), m_SequenceState(SequenceState),
      m_RepeatState(RepeatState)
{
}

// ViewID and SequenceState stand in both rows and use the plain getter; ObjectID and RepeatState
// belong to types 2 and 3 and use the other form.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicNavigateViewSync::GetViewID() const, ViewID)
TSL_GETTER(long CTarselMessageLibraryAppLogicNavigateViewSync::GetObjectID() const, ObjectID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicNavigateViewSync::GetSequenceState() const, SequenceState)
TSL_GETTER(long CTarselMessageLibraryAppLogicNavigateViewSync::GetRepeatState() const, RepeatState)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicNavigateViewSync, "{19539F74-E905-4A67-85A6-5728B77D13E1}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicNavigateViewSyncResult::GetReturnedObjectID() const,
                 ReturnedObjectID)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicNavigateViewSyncResult::SetReturnedObjectID(long ReturnedObjectID),
                 ReturnedObjectID)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageLibraryAppLogicNavigateViewSyncResult::GetFilePath() const, FilePath)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicNavigateViewSyncResult::SetFilePath(const std::wstring& FilePath),
                 FilePath)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicNavigateViewSyncResult, "{2F97B204-5104-4AD5-8641-56EDDC9C4230}")
