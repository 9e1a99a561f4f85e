// Metadata of a list of objects: names the objects and the properties wanted; the
// result carries the objects, their collections and the values as texts and as
// numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request and result refer to each other, so one has to be declared before it is defined.
class CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetObjectListMetadataSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // With one type, the constructors still take it as an argument; its value matches the row
    // number in the .cpp.
    enum CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType : long { Type1 = 1 };

    // The constructor after this macro is explicit so that a bare message type is not silently
    // converted into a request.
    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetObjectListMetadataSync)
    explicit CTarselMessageLibraryAppLogicGetObjectListMetadataSync(
        CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType type);
    // Objects come first, then properties; the compiler cannot tell the two vectors apart.
    CTarselMessageLibraryAppLogicGetObjectListMetadataSync(
        CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType type, std::vector<long> ObjectIDs,
        std::vector<long> PropertyIDs);

    const std::vector<long>& GetObjectIDs() const;
    // Adds one object to those given at construction, if there were any.
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);

private:
    // Empty after the constructor that takes only the type.
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_PropertyIDs;
};

class TSL_API CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult : public Tarsel::CTarselMessageResult,
                                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult,
               CTarselMessageLibraryAppLogicGetObjectListMetadataSync)

    const std::vector<long>& GetObjectIDs() const;
    // Takes a const reference, so the caller keeps its own vector, unlike the request's
    // constructor, which can take over a moved one.
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    const std::vector<long>& GetCollectionIDs() const;
    void SetCollectionIDs(const std::vector<long>& CollectionIDs);
    void PushCollectionIDs(const long& CollectionID);
    // The returned reference lasts no longer than the result object; copy the list to keep it.
    const std::vector<std::wstring>& GetStrings() const;
    void SetStrings(const std::vector<std::wstring>& Strings);
    void PushStrings(const std::wstring& String);
    const std::vector<long>& GetNumbers() const;
    void SetNumbers(const std::vector<long>& Numbers);
    void PushNumbers(const long& Number);

private:
    // Held by the result itself, apart from the request's list of the same name.
    std::vector<long> m_ObjectIDs;
    std::vector<long> m_CollectionIDs;
    // Wide strings, kept apart from the numeric values in m_Numbers.
    std::vector<std::wstring> m_Strings;
    std::vector<long> m_Numbers;
};
