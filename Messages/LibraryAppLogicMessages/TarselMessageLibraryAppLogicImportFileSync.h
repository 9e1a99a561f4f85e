// File import: one file, a list of files (with their parent folders for type 8), or
// a folder, scanned recursively or not; types 5 to 7 carry nothing but the type.
// The result answers with a tag, or for type 7 whether a scan is in progress.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Needed by name in the request's base class, ahead of its definition.
class CTarselMessageLibraryAppLogicImportFileSyncResult;

class TSL_API CTarselMessageLibraryAppLogicImportFileSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicImportFileSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The types are split over six enums so that overload resolution can pick the constructor:
    // Type3 fits only the form with a folder and two flags, and passing it with a list of files
    // does not compile.
    enum CTarselMessageLibraryAppLogicImportFileSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicImportFileSyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageLibraryAppLogicImportFileSyncMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageLibraryAppLogicImportFileSyncMisc3MessageType : long { Type4 = 4 };
    // Three types share this enum because they share one constructor.
    enum CTarselMessageLibraryAppLogicImportFileSyncMisc4MessageType : long { Type5 = 5, Type6 = 6, Type7 = 7 };
    enum CTarselMessageLibraryAppLogicImportFileSyncMisc5MessageType : long { Type8 = 8 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicImportFileSync)
    CTarselMessageLibraryAppLogicImportFileSync(CTarselMessageLibraryAppLogicImportFileSyncMessageType type,
                                                std::wstring File);
    // Explicit, so that a bare enum value does not silently turn into a message.
    explicit CTarselMessageLibraryAppLogicImportFileSync(
        CTarselMessageLibraryAppLogicImportFileSyncMisc1MessageType type);
    // For callers that have the whole list; the form above leaves it empty for PushFiles.
    CTarselMessageLibraryAppLogicImportFileSync(CTarselMessageLibraryAppLogicImportFileSyncMisc1MessageType type,
                                                std::vector<std::wstring> Files);
    // The two flags are both bool and easily swapped: Recursive comes first, then IsScanRequest.
    CTarselMessageLibraryAppLogicImportFileSync(CTarselMessageLibraryAppLogicImportFileSyncMisc2MessageType type,
                                                std::wstring Directory, bool Recursive, bool IsScanRequest);
    CTarselMessageLibraryAppLogicImportFileSync(CTarselMessageLibraryAppLogicImportFileSyncMisc3MessageType type,
                                                std::wstring Directory);
    explicit CTarselMessageLibraryAppLogicImportFileSync(
        CTarselMessageLibraryAppLogicImportFileSyncMisc4MessageType type);
    // Leaves files and parents empty; both pushers are then needed to fill the request.
    explicit CTarselMessageLibraryAppLogicImportFileSync(
        CTarselMessageLibraryAppLogicImportFileSyncMisc5MessageType type);
    // Parents is the list of parent folders for the files, so both lists should have the same
    // length.
    CTarselMessageLibraryAppLogicImportFileSync(CTarselMessageLibraryAppLogicImportFileSyncMisc5MessageType type,
                                                std::vector<std::wstring> Files, std::vector<long> Parents);

    // What these return is meaningful only for the types that carry the field: a type 4 request
    // has a folder but an empty file name.
    std::wstring GetFile() const;
    std::vector<std::wstring> GetFiles() const;
    std::wstring GetDirectory() const;
    bool GetRecursive() const;
    bool GetIsScanRequest() const;
    std::vector<long> GetParents() const;
    // Used by types 2 and 8; for type 8 each call should be matched by one to PushParents.
    void PushFiles(const std::wstring& File);
    void PushParents(const long& Parent);

private:
    std::wstring m_File;
    std::vector<std::wstring> m_Files;
    std::wstring m_Directory;
    // Both flags are false unless the type 3 constructor sets them.
    bool m_Recursive = false;
    bool m_IsScanRequest = false;
    std::vector<long> m_Parents;
};

class TSL_API CTarselMessageLibraryAppLogicImportFileSyncResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicImportFileSyncResult, CTarselMessageLibraryAppLogicImportFileSync)

    long GetTag() const;
    // Goes with types 1 to 3 and 8, whereas the scan flag below goes with type 7.
    void SetTag(long Tag);
    bool GetScanInProgress() const;
    void SetScanInProgress(bool ScanInProgress);
    // The tags travel only with copies: no bag or script object carries them.
    const std::vector<long>& GetTags() const;
    // Separate from SetTag: setting the list does not change the single tag.
    void SetTags(const std::vector<long>& Tags);
    void PushTags(const long& Tag);

private:
    // A tag of 0 and a false scan flag are also what a result holds before anything is set.
    long m_Tag = 0;
    std::vector<long> m_Tags;
    bool m_ScanInProgress = false;
};
