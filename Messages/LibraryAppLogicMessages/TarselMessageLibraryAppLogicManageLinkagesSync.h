// Linkage management: links a child object to a parent (type 1) or acts on one
// object's links (type 2); the result carries its code and string only.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Needed before the request, whose base class is a template on the reply type.
class CTarselMessageLibraryAppLogicManageLinkagesSyncResult;

class TSL_API CTarselMessageLibraryAppLogicManageLinkagesSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicManageLinkagesSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Separate enums keep the two forms apart: Type1 goes with two identifiers and Type2 with one,
    // and mixing them is a compile error.
    enum CTarselMessageLibraryAppLogicManageLinkagesSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicManageLinkagesSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicManageLinkagesSync)
    CTarselMessageLibraryAppLogicManageLinkagesSync(CTarselMessageLibraryAppLogicManageLinkagesSyncMessageType type,
                                                    long ChildID, long ParentID);
    CTarselMessageLibraryAppLogicManageLinkagesSync(
        CTarselMessageLibraryAppLogicManageLinkagesSyncMisc1MessageType type, long ObjectID);

    long GetChildID() const;
    long GetParentID() const;
    long GetObjectID() const;

private:
    // Identifiers of the other form stay 0: a type 2 request built with object 40 has ChildID 0
    // and ParentID 0.
    long m_ChildID = 0;
    long m_ParentID = 0;
    long m_ObjectID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicManageLinkagesSyncResult : public Tarsel::CTarselMessageResult,
                                                                      public Tarsel::CTarselMessageResultTypes {
public:
    // Names the request class that this reply answers.
    TSL_RESULT(CTarselMessageLibraryAppLogicManageLinkagesSyncResult, CTarselMessageLibraryAppLogicManageLinkagesSync)
};
