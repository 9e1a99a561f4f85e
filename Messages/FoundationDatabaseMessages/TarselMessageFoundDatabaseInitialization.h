// Database initialization: a text (type 1), a path (types 2, 3 and 5) or nothing
// (type 4). The result carries the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// The request's base class below needs this name before the class itself is defined.
class CTarselMessageFoundDatabaseInitializationResult;

class TSL_API CTarselMessageFoundDatabaseInitialization
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseInitializationResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Types are grouped by the data they carry, not by number, which is why Type5 sits beside
    // Type2 and Type3 while Type4 stands alone. The first two constructors both take a wide
    // string, so the enum type is all that tells a text from a path.
    enum CTarselMessageFoundDatabaseInitializationMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseInitializationMisc1MessageType : long { Type2 = 2, Type3 = 3, Type5 = 5 };
    enum CTarselMessageFoundDatabaseInitializationMisc2MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseInitialization)
    CTarselMessageFoundDatabaseInitialization(CTarselMessageFoundDatabaseInitializationMessageType type,
                                              std::wstring Various);
    CTarselMessageFoundDatabaseInitialization(CTarselMessageFoundDatabaseInitializationMisc1MessageType type,
                                              std::wstring Path);
    // Explicit, so that a bare Type4 does not silently turn into a message where one is expected.
    explicit CTarselMessageFoundDatabaseInitialization(CTarselMessageFoundDatabaseInitializationMisc2MessageType type);

    // There are no setters or pushers: the content is settled by the constructor.
    const std::wstring& GetVarious() const;
    const std::wstring& GetPath() const;

private:
    // At most one of these two is filled by the constructors declared above.
    std::wstring m_Various;
    std::wstring m_Path;
};

class TSL_API CTarselMessageFoundDatabaseInitializationResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseInitializationResult, CTarselMessageFoundDatabaseInitialization)
};
