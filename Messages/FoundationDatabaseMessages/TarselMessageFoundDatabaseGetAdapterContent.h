// Adapter content: content and property lists (types 1 to 5), with a list of
// views for type 4. The result of type 5 answers with object identifiers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

class CTarselMessageFoundDatabaseGetAdapterContentResult;

class TSL_API CTarselMessageFoundDatabaseGetAdapterContent
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseGetAdapterContentResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The value 4 is left to the enum below, and the two enums select the constructor. Type5 goes
    // with two lists and Type4 with three, so Type4 with only two lists does not compile.
    enum CTarselMessageFoundDatabaseGetAdapterContentRangeXmlByIdMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type5 = 5
    };
    enum CTarselMessageFoundDatabaseGetAdapterContentMessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseGetAdapterContent)
    explicit CTarselMessageFoundDatabaseGetAdapterContent(CTarselMessageFoundDatabaseGetAdapterContentMessageType type);
    explicit CTarselMessageFoundDatabaseGetAdapterContent(
        CTarselMessageFoundDatabaseGetAdapterContentRangeXmlByIdMessageType type);
    // Both lists have the same C++ type, so swapped arguments would compile unnoticed: contents
    // come first, then properties.
    CTarselMessageFoundDatabaseGetAdapterContent(
        CTarselMessageFoundDatabaseGetAdapterContentRangeXmlByIdMessageType type, std::vector<long> ContentList,
        std::vector<long> PropertyList);
    // The views come ahead of the two lists that the other types have, so the order is views,
    // contents, properties.
    CTarselMessageFoundDatabaseGetAdapterContent(CTarselMessageFoundDatabaseGetAdapterContentMessageType type,
                                                 std::vector<long> ViewId, std::vector<long> ContentList,
                                                 std::vector<long> PropertyList);

    // Despite the singular name this is a list, so one request can name several views.
    const std::vector<long>& GetViewId() const;
    void PushViewId(const long& ViewId);
    const std::vector<long>& GetContentList() const;
    void PushContentList(const long& ContentId);
    const std::vector<long>& GetPropertyList() const;
    void PushPropertyList(const long& PropertyId);

private:
    // Given by the constructor of type 4 or by PushViewId; the other constructors leave it empty.
    std::vector<long> m_ViewId;
    std::vector<long> m_ContentList;
    std::vector<long> m_PropertyList;
};

class TSL_API CTarselMessageFoundDatabaseGetAdapterContentResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseGetAdapterContentResult, CTarselMessageFoundDatabaseGetAdapterContent)

    const std::vector<long>& GetObjectIds() const;
    // The list belongs to type 5 in the layout; the row of types 1 to 4 has no field for it.
    void SetObjectIds(const std::vector<long>& ObjectIds);
    void PushObjectIds(const long& ObjectId);

private:
    std::vector<long> m_ObjectIds;
};
