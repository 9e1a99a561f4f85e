// Asks for a property of one delivery group: its item count (1), its items (2),
// its status (3) or its downloadable flag (5); type 4 hands over the flag.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request needs this name for its base class, and the result names the request in turn, so one
// of the two has to be declared first.
class CTarselMessageEmdDeliveryGroupPropertiesResult;

class TSL_API CTarselMessageEmdDeliveryGroupProperties
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdDeliveryGroupPropertiesResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Leaves out 4, the one type that needs a flag besides the id. With the separate enum below, a
    // type 4 request cannot be built without its flag by mistake.
    enum CTarselMessageEmdDeliveryGroupPropertiesMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type5 = 5 };
    enum CTarselMessageEmdDeliveryGroupPropertiesMisc1MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageEmdDeliveryGroupProperties)
    CTarselMessageEmdDeliveryGroupProperties(CTarselMessageEmdDeliveryGroupPropertiesMessageType type, long GroupID);
    CTarselMessageEmdDeliveryGroupProperties(CTarselMessageEmdDeliveryGroupPropertiesMisc1MessageType type,
                                             long GroupID, bool Downloadable);

    long GetGroupID() const;
    bool GetDownloadable() const;

private:
    long m_GroupID = 0;
    // Has a meaning for type 4 only; the other constructor leaves it false.
    bool m_Downloadable = false;
};

class TSL_API CTarselMessageEmdDeliveryGroupPropertiesResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdDeliveryGroupPropertiesResult, CTarselMessageEmdDeliveryGroupProperties)

    long GetNumItems() const;
    void SetNumItems(long NumItems);
    // Returns a reference where the text getter returns a copy, so a caller that needs the list
    // for longer than the result should copy it.
    const std::vector<long>& GetItems() const;
    void SetItems(const std::vector<long>& Items);
    void PushItems(const long& Item);
    long GetNumericStatus() const;
    void SetNumericStatus(long NumericStatus);
    std::wstring GetTextStatus() const;
    void SetTextStatus(std::wstring TextStatus);
    bool GetDownloadable() const;
    void SetDownloadable(bool Downloadable);

private:
    // The count answers type 1 and the list answers type 2, so neither can be used to check the
    // other within one result.
    long m_NumItems = 0;
    std::vector<long> m_Items;
    long m_NumericStatus = 0;
    std::wstring m_TextStatus;
    bool m_Downloadable = false;
};
