// A list view of the online music service: a track list as one text (type 1),
// or a list's state with the list's identifier (type 2). Nothing answers it.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageKIVAppLogicListviewMessage : public Tarsel::CTarselMessageAsync,
                                                         public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageKIVAppLogicListviewMessageMessageType : long { Type1 = 1 };
    enum CTarselMessageKIVAppLogicListviewMessageMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageKIVAppLogicListviewMessage)
    CTarselMessageKIVAppLogicListviewMessage(CTarselMessageKIVAppLogicListviewMessageMessageType type,
                                             std::wstring trackList);
    CTarselMessageKIVAppLogicListviewMessage(CTarselMessageKIVAppLogicListviewMessageMisc1MessageType type, bool state,
                                             std::wstring listID);

    const std::wstring& GettrackList() const;
    const std::wstring& GetlistID() const;
    bool Getstate() const;

private:
    std::wstring m_trackList;
    std::wstring m_listID;
    bool m_state = false;
};
