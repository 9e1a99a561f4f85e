// Import notice: a file imported into a collection as an object (type 1), a
// file's import statuses (type 2), or the outcome of a tagged import as parallel
// lists (type 3).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Derives from the asynchronous base and names no result class, so there is no answer type to pair
// it with.
class TSL_API CTarselMessageFoundDatabaseImportNotification : public Tarsel::CTarselMessageAsync,
                                                              public Tarsel::CTarselMessageTypes {
public:
    // Each shape has its own enum type, which lets the compiler tie a type to its parameters:
    // Type3 with a file name matches no constructor. A type value added to one of these enums
    // takes on the constructors of that enum, so it has to share their fields.
    enum CTarselMessageFoundDatabaseImportNotificationMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseImportNotificationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundDatabaseImportNotificationMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseImportNotification)
    CTarselMessageFoundDatabaseImportNotification(CTarselMessageFoundDatabaseImportNotificationMessageType type,
                                                  long CollectionId, long ObjectId, std::wstring Filename);
    CTarselMessageFoundDatabaseImportNotification(CTarselMessageFoundDatabaseImportNotificationMisc1MessageType type,
                                                  long CollectionId, std::wstring Filename, std::vector<long> Status);
    // Without the status list, which PushStatus can fill afterwards.
    CTarselMessageFoundDatabaseImportNotification(CTarselMessageFoundDatabaseImportNotificationMisc1MessageType type,
                                                  long CollectionId, std::wstring Filename);
    CTarselMessageFoundDatabaseImportNotification(CTarselMessageFoundDatabaseImportNotificationMisc2MessageType type,
                                                  long Tag, std::vector<long> Indexes, std::vector<long> ItemObjectIds,
                                                  std::vector<long> RenditionObjectIds, std::vector<long> Statuses);
    CTarselMessageFoundDatabaseImportNotification(CTarselMessageFoundDatabaseImportNotificationMisc2MessageType type,
                                                  long Tag);

    const long GetCollectionId() const;
    const long GetObjectId() const;
    // Returned by reference, unlike the lists below, so it is valid only as long as the message.
    const std::wstring& GetFilename() const;
    const long GetTag() const;
    // Returns a copy of the list, so later pushes do not show in it. Keep the result in a local
    // variable when looping: begin() and end() taken from two separate calls belong to different
    // vectors.
    const std::vector<long> GetIndexes() const;
    void PushIndexes(const long& Index);
    const std::vector<long> GetItemObjectIds() const;
    void PushItemObjectIds(const long& ItemObjectId);
    const std::vector<long> GetRenditionObjectIds() const;
    void PushRenditionObjectIds(const long& RenditionObjectId);
    const std::vector<long> GetStatuses() const;
    void PushStatuses(const long& Status);
    const std::vector<long> GetStatus() const;
    void PushStatus(const long& Status);

private:
    // The numbers default to 0, so a 0 here can simply mean that the notice's type does not use
    // the field.
    long m_CollectionId = 0;
    long m_ObjectId = 0;
    std::wstring m_Filename;
    long m_Tag = 0;
    // This list and the next three are parallel: the entries at one position belong together, so
    // they have to grow in step.
    std::vector<long> m_Indexes;
    std::vector<long> m_ItemObjectIds;
    std::vector<long> m_RenditionObjectIds;
    std::vector<long> m_Statuses;
    // Belongs to type 2 and is not part of the parallel lists above.
    std::vector<long> m_Status;
};
