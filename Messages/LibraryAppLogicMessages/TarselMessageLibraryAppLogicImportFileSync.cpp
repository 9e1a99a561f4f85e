/*
 * Describes the file import request and its result, whose contents depend on the message type, and
 * defines the members of both. The request's constructors come in groups, each taking its own
 * enum, so the type passed in decides which arguments are accepted. Each constructor sets only the
 * members its type uses and leaves the others at their defaults. The rows of the two layouts
 * record the same split, so a new type needs an enum value, a constructor that accepts it and a
 * row in both layouts.
 */
#include "TarselMessageLibraryAppLogicImportFileSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicImportFileSync)
{
    // One number per field over all types: Files is 11 for type 2 as well as for type 8.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(File, 10),
        TSL_FIELD(Files, 11),
        TSL_FIELD(Directory, 12),
        TSL_FIELD(Recursive, 13),
        TSL_FIELD(IsScanRequest, 14),
        TSL_FIELD(Parents, 15),
    };
    // Type 3 uses the folder and both flags, while type 4 uses the folder alone. The row for 5 to
    // 7 names no field but still lists those types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), File),
        TSL_ROW((2), Files),
        TSL_ROW((3), Directory, Recursive, IsScanRequest),
        TSL_ROW((4), Directory),
        TSL_ROW((TSL_TYPES(5, 7))),
        TSL_ROW((8), Files, Parents),
    };
    // BagAnyType is left out here, so the rows matter for the bag too, and a field has to stand in
    // the row of each type that uses it.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicImportFileSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicImportFileSyncResult)
{
    // Tags keeps number 11 although it is only copied, so the number should not be given to
    // another field.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Tag, 10),
        TSL_COPY_ONLY(Tags, 11),
        TSL_FIELD(ScanInProgress, 12),
    };
    // The inner parentheses make the range and the single type one macro argument. Types 1, 2, 3
    // and 8 answer with the tag, 4 to 6 with no field, and 7 with the scan flag.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), 8), Tag),
        TSL_ROW((TSL_TYPES(4, 6))),
        TSL_ROW((7), ScanInProgress),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicImportFileSyncResultByType", fields, rows};
};

CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMessageType type, std::wstring File)
    : Tarsel::CTarselMessageTypes(type), m_File(std::move(File))
{
}

// Starts a type 2 request with no files; PushFiles adds them one by one.
CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc1MessageType type, std::vector<std::wstring> Files)
    : Tarsel::CTarselMessageTypes(type), m_Files(std::move(Files))
{
}

// For a folder with Recursive true and IsScanRequest false, only these three members are set; the
// single file and both lists stay empty.
CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc2MessageType type, std::wstring Directory, bool Recursive,
    bool IsScanRequest)
    : Tarsel::CTarselMessageTypes(type), m_Directory(std::move(Directory)), m_Recursive(Recursive),
      m_IsScanRequest(IsScanRequest)
{
}

CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc3MessageType type, std::wstring Directory)
    : Tarsel::CTarselMessageTypes(type), m_Directory(std::move(Directory))
{
}

// Serves types 5, 6 and 7 alike, since none of them has a field to set.
CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc4MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc5MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Both lists are moved in as they come, without comparing their lengths.
CTarselMessageLibraryAppLogicImportFileSync::CTarselMessageLibraryAppLogicImportFileSync(
    CTarselMessageLibraryAppLogicImportFileSyncMisc5MessageType type, std::vector<std::wstring> Files,
    std::vector<long> Parents)
    : Tarsel::CTarselMessageTypes(type), m_Files(std::move(Files)), m_Parents(std::move(Parents))
{
}

// These getters return by value, so changing what they return leaves the message as it was. In the
// result, the plain macros are used for Tags alone, the one field that no row lists.
TSL_GETTER(std::wstring CTarselMessageLibraryAppLogicImportFileSync::GetFile() const, File)
TSL_GETTER(std::vector<std::wstring> CTarselMessageLibraryAppLogicImportFileSync::GetFiles() const, Files)
TSL_GETTER(std::wstring CTarselMessageLibraryAppLogicImportFileSync::GetDirectory() const, Directory)
TSL_GETTER(bool CTarselMessageLibraryAppLogicImportFileSync::GetRecursive() const, Recursive)
TSL_GETTER(bool CTarselMessageLibraryAppLogicImportFileSync::GetIsScanRequest() const, IsScanRequest)
TSL_GETTER(std::vector<long> CTarselMessageLibraryAppLogicImportFileSync::GetParents() const, Parents)
TSL_PUSHER(void CTarselMessageLibraryAppLogicImportFileSync::PushFiles(const std::wstring& File), Files, File)
TSL_PUSHER(void CTarselMessageLibraryAppLogicImportFileSync::PushParents(const long& Parent), Parents, Parent)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicImportFileSync, "{3755A0E6-190B-4C5B-886D-0440EF12570C}")

TSL_GETTER(long CTarselMessageLibraryAppLogicImportFileSyncResult::GetTag() const, Tag)
TSL_SETTER(void CTarselMessageLibraryAppLogicImportFileSyncResult::SetTag(long Tag), Tag)
TSL_GETTER(bool CTarselMessageLibraryAppLogicImportFileSyncResult::GetScanInProgress() const, ScanInProgress)
TSL_SETTER(void CTarselMessageLibraryAppLogicImportFileSyncResult::SetScanInProgress(bool ScanInProgress),
           ScanInProgress)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicImportFileSyncResult::GetTags() const, Tags)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicImportFileSyncResult::SetTags(const std::vector<long>& Tags), Tags)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicImportFileSyncResult::PushTags(const long& Tag), Tags, Tag)

// Request and result share one GUID; their names tell them apart.
TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicImportFileSyncResult, "{3755A0E6-190B-4C5B-886D-0440EF12570C}")
