// Deletes one object (type 1) or a list of objects (type 2), under a caller's tag;
// the result carries only the result code and string.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Declared early because the base class of the request takes it as a template argument.
class CTarselMessageLibraryAppLogicDeleteObjectsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicDeleteObjectsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicDeleteObjectsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicDeleteObjectsSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicDeleteObjectsSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicDeleteObjectsSync)
    CTarselMessageLibraryAppLogicDeleteObjectsSync(CTarselMessageLibraryAppLogicDeleteObjectsSyncMessageType type,
                                                   long ObjectID, long Tag);
    // The single long here is the tag, not an object id: (Type2, 7) sets m_Tag to 7 and starts
    // with an empty list.
    CTarselMessageLibraryAppLogicDeleteObjectsSync(CTarselMessageLibraryAppLogicDeleteObjectsSyncMisc1MessageType type,
                                                   long Tag);
    // A bare id does not compile as the second argument, since the size constructor of vector is
    // explicit. One object is written in braces, so (Type2, {5}, 7) holds a list with the single
    // id 5 and tag 7.
    CTarselMessageLibraryAppLogicDeleteObjectsSync(CTarselMessageLibraryAppLogicDeleteObjectsSyncMisc1MessageType type,
                                                   std::vector<long> ObjectIDs, long Tag);

    long GetObjectID() const;
    const std::vector<long>& GetObjectIDs() const;
    void PushObjectIDs(const long& ObjectID);
    long GetTag() const;

private:
    // Set by the type 1 constructor; the two type 2 constructors leave it 0.
    long m_ObjectID = 0;
    std::vector<long> m_ObjectIDs;
    long m_Tag = 0;
};

class TSL_API CTarselMessageLibraryAppLogicDeleteObjectsSyncResult : public Tarsel::CTarselMessageResult,
                                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicDeleteObjectsSyncResult, CTarselMessageLibraryAppLogicDeleteObjectsSync)
};
