// Asks for the metadata of a list of objects to be written into their tags: all
// properties (type 1) or the listed ones (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

class TSL_API CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync : public Tarsel::CTarselMessageAsync,
                                                                     public Tarsel::CTarselMessageTypes {
public:
    // Two enums instead of one let the compiler pick the overload: Type1 cannot reach the
    // constructor that takes PropertyIDs, because one unscoped enum does not convert to another.
    enum CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync)
    explicit CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
        CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMessageType type);
    // Starts a type 2 message with both lists empty, to be filled through PushObjectIDs and
    // PushPropertyIDs.
    explicit CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
        CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMisc1MessageType type);
    CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
        CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMessageType type, std::vector<long> ObjectIDs);
    CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
        CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMisc1MessageType type, std::vector<long> ObjectIDs,
        std::vector<long> PropertyIDs);

    // A reference, not a copy: a caller that needs the list after the message is gone must copy
    // it.
    const std::vector<long>& GetObjectIDs() const;
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);

private:
    std::vector<long> m_ObjectIDs;
    // Belongs to type 2; the type 1 constructors leave it empty.
    std::vector<long> m_PropertyIDs;
};
