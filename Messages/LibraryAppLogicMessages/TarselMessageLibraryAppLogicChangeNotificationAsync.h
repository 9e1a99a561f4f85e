// Announces a change in the library: a view's new size (type 1), one object
// (type 2), objects with their collections and types (type 3), the same with
// linkages (type 4), an operation's items and their statuses (type 5), file paths
// with their objects (type 6), or an operation tag alone (types 7 and 8).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Uses the asynchronous base without a result type, so the class describes a one-way announcement
// and has no matching answer class.
class TSL_API CTarselMessageLibraryAppLogicChangeNotificationAsync : public Tarsel::CTarselMessageAsync,
                                                                     public Tarsel::CTarselMessageTypes {
public:
    // There is one enum for each constructor shape, because the arguments alone would not be
    // enough: types 2, 5, 7 and 8 can each be built from a single long, and types 3, 4 and 6 from
    // no further argument. The enum type makes each of these calls unambiguous.
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc5MessageType : long { Type6 = 6 };
    // Two values in one enum, since types 7 and 8 take the same argument and share a constructor.
    enum CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc6MessageType : long { Type7 = 7, Type8 = 8 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicChangeNotificationAsync)
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMessageType type, long ViewID, long NumTopLevelEntries);
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc1MessageType type, long ObjectID);
    // Explicit, like the other constructors that take only a type, so that an enum value does not
    // convert to an empty notification unnoticed.
    explicit CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc2MessageType type);
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc2MessageType type, std::vector<long> ObjectIDs,
        std::vector<long> CollectionIDs, std::vector<long> ObjectTypes);
    explicit CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc3MessageType type);
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc3MessageType type, std::vector<long> ObjectIDs,
        std::vector<long> CollectionIDs, std::vector<long> ObjectTypes, std::vector<std::wstring> Linkages,
        std::vector<std::wstring> LinkageCollectionIDs);
    // Gives the tag first and leaves the item lists to the pushers.
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc4MessageType type, long Tag);
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc4MessageType type, long Tag, std::vector<long> Indexes,
        std::vector<long> ItemObjectIDs, std::vector<long> RenditionObjectIDs, std::vector<long> Statuses);
    explicit CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc5MessageType type);
    // Paths come first here, before the object and collection lists that types 3 and 4 begin with.
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc5MessageType type, std::vector<std::wstring> Paths,
        std::vector<long> ObjectIDs, std::vector<long> CollectionIDs);
    CTarselMessageLibraryAppLogicChangeNotificationAsync(
        CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc6MessageType type, long Tag);

    long GetViewID() const;
    // Meaningful for type 2. Types 3, 4 and 6 report their objects through GetObjectIDs, and this
    // value stays 0 for them.
    long GetObjectID() const;
    // Yields the initial 0, as no constructor or pusher assigns the member. The rendition
    // identifiers of a type 5 notification are in GetRenditionObjectIDs.
    long GetRenditionID() const;
    const std::vector<long>& GetObjectIDs() const;
    void PushObjectIDs(const long& ObjectID);
    long GetNumTopLevelEntries() const;
    // Used by types 5, 7 and 8; the others leave it at 0.
    long GetTag() const;
    const std::vector<std::wstring>& GetPaths() const;
    void PushPaths(const std::wstring& Path);
    const std::vector<long>& GetIndexes() const;
    // Indexes, item objects, renditions and statuses are four separate lists of type 5. Push to
    // each of them in the same order if position is to link the values of one item.
    void PushIndexes(const long& Index);
    const std::vector<long>& GetItemObjectIDs() const;
    void PushItemObjectIDs(const long& ItemObjectID);
    const std::vector<long>& GetRenditionObjectIDs() const;
    void PushRenditionObjectIDs(const long& RenditionObjectID);
    const std::vector<long>& GetStatuses() const;
    void PushStatuses(const long& Status);
    const std::vector<long>& GetCollectionIDs() const;
    void PushCollectionIDs(const long& CollectionID);
    const std::vector<long>& GetObjectTypes() const;
    void PushObjectTypes(const long& ObjectType);
    const std::vector<std::wstring>& GetLinkages() const;
    void PushLinkages(const std::wstring& Linkage);
    const std::vector<long>& GetStorageTypes() const;
    // The storage types are in no type's row, so values pushed here do not become part of any
    // type's layout.
    void PushStorageTypes(const long& StorageType);
    const std::vector<std::wstring>& GetLinkageCollectionIDs() const;
    void PushLinkageCollectionIDs(const std::wstring& LinkageCollectionID);

private:
    // The long members start at 0 because each constructor sets only those of its own type, and
    // the rest would otherwise be indeterminate.
    long m_ViewID = 0;
    long m_ObjectID = 0;
    // Carried only by copies; nothing gives it a value. Its bag key stays reserved.
    long m_RenditionID = 0;
    // Shared by types 3, 4 and 6, so a change to its element type affects all three.
    std::vector<long> m_ObjectIDs;
    long m_NumTopLevelEntries = 0;
    long m_Tag = 0;
    std::vector<std::wstring> m_Paths;
    std::vector<long> m_Indexes;
    std::vector<long> m_ItemObjectIDs;
    std::vector<long> m_RenditionObjectIDs;
    std::vector<long> m_Statuses;
    // Carried next to m_ObjectIDs in types 3, 4 and 6, while m_ObjectTypes is absent from type 6.
    std::vector<long> m_CollectionIDs;
    std::vector<long> m_ObjectTypes;
    std::vector<std::wstring> m_Linkages;
    // Carried only by copies and filled only by PushStorageTypes.
    std::vector<long> m_StorageTypes;
    // Holds text, unlike m_CollectionIDs, and belongs to type 4 only, together with m_Linkages.
    std::vector<std::wstring> m_LinkageCollectionIDs;
};
