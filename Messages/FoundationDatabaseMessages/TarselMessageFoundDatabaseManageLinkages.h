// Linkage management: links a child object to a parent (type 1) or acts on one
// object's linkages (type 2). The result carries the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared early because the request's base class is instantiated with this name before the result
// class is defined below.
class CTarselMessageFoundDatabaseManageLinkagesResult;

class TSL_API CTarselMessageFoundDatabaseManageLinkages
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseManageLinkagesResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Separate enums keep the two constructors tied to their own type, and a plain number does not
    // convert to either without a cast.
    enum CTarselMessageFoundDatabaseManageLinkagesMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseManageLinkagesMisc1MessageType : long { Type2 = 2 };

    // The child comes before the parent, and both are longs, so a swapped call compiles and
    // reverses the link. Passing 7 and 3 stores child 7, parent 3 and leaves m_ObjectId at 0.
    TSL_MESSAGE(CTarselMessageFoundDatabaseManageLinkages)
    CTarselMessageFoundDatabaseManageLinkages(CTarselMessageFoundDatabaseManageLinkagesMessageType type, long ChildId,
                                              long ParentId);
    CTarselMessageFoundDatabaseManageLinkages(CTarselMessageFoundDatabaseManageLinkagesMisc1MessageType type,
                                              long ObjectId);

    long GetChildId() const;
    long GetParentId() const;
    long GetObjectId() const;

private:
    long m_ChildId = 0;
    long m_ParentId = 0;
    long m_ObjectId = 0;
};

class TSL_API CTarselMessageFoundDatabaseManageLinkagesResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseManageLinkagesResult, CTarselMessageFoundDatabaseManageLinkages)
};
