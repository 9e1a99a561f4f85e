// Application-level transfer notices: transfers of collections, objects within
// a collection and devices report their start, result and progress.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// One class covers notices about collections, objects and devices, so a receiver has to look at
// the type before it knows which getters are meaningful. A type 21 notice, for example, has a
// device id and a progress value, while its collection and object ids are just the initial 0.
class TSL_API CTarselMessagePDAppLogicTransferNotify : public Tarsel::CTarselMessageAsync,
                                                       public Tarsel::CTarselMessageTypes {
public:
    // The enums are unscoped, so their enumerators share the class scope and a TypeN name can
    // appear in just one of them. That ties a type number to a single constructor.
    enum CTarselMessagePDAppLogicTransferNotifyMessageType : long { Type1 = 1, Type16 = 16 };
    enum CTarselMessagePDAppLogicTransferNotifyMisc1MessageType : long { Type2 = 2, Type17 = 17 };
    enum CTarselMessagePDAppLogicTransferNotifyMisc2MessageType : long { Type3 = 3, Type18 = 18 };
    // Types in this group differ by steps of three, because each opens a run whose next two types
    // add a result and a progress value: 7 is followed by 8 and 9.
    enum CTarselMessagePDAppLogicTransferNotifyMisc3MessageType : long {
        Type4 = 4,
        Type7 = 7,
        Type10 = 10,
        Type13 = 13
    };
    enum CTarselMessagePDAppLogicTransferNotifyMisc4MessageType : long {
        Type5 = 5,
        Type8 = 8,
        Type11 = 11,
        Type14 = 14
    };
    enum CTarselMessagePDAppLogicTransferNotifyMisc5MessageType : long {
        Type6 = 6,
        Type9 = 9,
        Type12 = 12,
        Type15 = 15
    };
    enum CTarselMessagePDAppLogicTransferNotifyMisc6MessageType : long { Type19 = 19, Type22 = 22 };
    enum CTarselMessagePDAppLogicTransferNotifyMisc7MessageType : long { Type20 = 20, Type23 = 23 };
    enum CTarselMessagePDAppLogicTransferNotifyMisc8MessageType : long { Type21 = 21, Type24 = 24 };
    // The constructor for these takes the type alone and is explicit, so an enumerator does not
    // silently turn into a message.
    enum CTarselMessagePDAppLogicTransferNotifyMisc9MessageType : long { Type25 = 25, Type26 = 26 };

    TSL_MESSAGE(CTarselMessagePDAppLogicTransferNotify)
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMessageType type, long CollectionID);
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc1MessageType type,
                                           long CollectionID, long Result);
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc2MessageType type,
                                           long CollectionID, long Progress);
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc3MessageType type,
                                           long CollectionID, long ObjectID);
    // ObjectID and the last argument are both longs, as is CollectionID, so the compiler cannot
    // catch arguments given in the wrong order.
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc4MessageType type,
                                           long CollectionID, long ObjectID, long Result);
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc5MessageType type,
                                           long CollectionID, long ObjectID, long Progress);
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc6MessageType type,
                                           std::wstring DeviceUniqueID);
    // The id is taken by value and moved into the member, so a caller that passes a temporary or a
    // moved string avoids a copy of the text.
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc7MessageType type,
                                           std::wstring DeviceUniqueID, long Result);
    CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc8MessageType type,
                                           std::wstring DeviceUniqueID, long Progress);
    explicit CTarselMessagePDAppLogicTransferNotify(CTarselMessagePDAppLogicTransferNotifyMisc9MessageType type);

    const long GetCollectionID() const;
    const long GetObjectID() const;
    const long GetProgress() const;
    const long GetResult() const;
    const std::wstring GetDeviceUniqueID() const;

private:
    // A 0 here can be a real value or a field the type does not carry; the type settles which.
    long m_CollectionID = 0;
    long m_ObjectID = 0;
    long m_Progress = 0;
    long m_Result = 0;
    std::wstring m_DeviceUniqueID;
};
