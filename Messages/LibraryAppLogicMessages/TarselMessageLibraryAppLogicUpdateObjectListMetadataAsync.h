// Asks for the metadata of library objects to be updated, under a tag: from
// property values as text and numbers (type 1) or from files (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Holds the union of the fields of both types, so in a given message some lists go unused. The
// type chosen at construction tells which ones matter.
class TSL_API CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync : public Tarsel::CTarselMessageAsync,
                                                                           public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMessageType : long { Type1 = 1 };
    // A separate enum from the one above: with a shared enum, the two constructors that take only
    // a type and a tag would have the same signature and could not coexist.
    enum CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync)
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
        CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMessageType type, long Tag);
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
        CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMisc1MessageType type, long Tag);
    // Takes text values and number values as two separate lists. Nothing in the signature ties
    // their lengths to the number of properties or objects.
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
        CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMessageType type, std::vector<long> ObjectIDs,
        std::vector<long> PropertyIDs, std::vector<std::wstring> StringValues, std::vector<long> LongValues, long Tag);
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
        CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMisc1MessageType type, std::vector<long> ObjectIDs,
        std::vector<std::wstring> FilePaths, long Tag);

    const std::vector<long>& GetObjectIDs() const;
    const std::vector<long>& GetPropertyIDs() const;
    const std::vector<std::wstring>& GetStringValues() const;
    const std::vector<long>& GetLongValues() const;
    const std::vector<std::wstring>& GetFilePaths() const;
    // Returns the tag given at construction, whatever the type.
    long GetTag() const;
    void PushObjectIDs(const long& ObjectID);
    void PushPropertyIDs(const long& PropertyID);
    void PushStringValues(const std::wstring& StringValue);
    void PushLongValues(const long& LongValue);
    void PushFilePaths(const std::wstring& FilePath);

private:
    // Belongs to both types, which is why its accessors are the plain ones in the source file.
    std::vector<long> m_ObjectIDs;
    // This list and the two value lists after it are listed in the layout for type 1 only.
    std::vector<long> m_PropertyIDs;
    std::vector<std::wstring> m_StringValues;
    std::vector<long> m_LongValues;
    // Listed in the layout for type 2 only.
    std::vector<std::wstring> m_FilePaths;
    long m_Tag = 0;
};
