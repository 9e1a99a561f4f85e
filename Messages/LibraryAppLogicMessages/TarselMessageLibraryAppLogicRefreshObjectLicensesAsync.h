// Asks for the content licences of library objects to be refreshed: the objects by
// identifier (type 1) or a filter number (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

class TSL_API CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync : public Tarsel::CTarselMessageAsync,
                                                                        public Tarsel::CTarselMessageTypes {
public:
    // Type1 selects either of two constructors, with or without a list; Type2 selects the one that
    // takes a number.
    enum CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMisc1MessageType : long { Type2 = 2 };

    // The one-argument constructor below is explicit, so a bare Type1 value does not turn into a
    // message by accident.
    TSL_MESSAGE(CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync)
    explicit CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync(
        CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMessageType type);
    CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync(
        CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMessageType type, std::vector<long> ObjectIDs);
    CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync(
        CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMisc1MessageType type, long FilterNumber);

    // Returns a reference to the message's own list. Iterators taken from it may become invalid
    // after a later PushObjectIDs, because the vector can reallocate.
    const std::vector<long>& GetObjectIDs() const;
    void PushObjectIDs(const long& ObjectID);
    long GetFilterNumber() const;

private:
    std::vector<long> m_ObjectIDs;
    // Belongs to type 2; type 1 constructors leave it at 0.
    long m_FilterNumber = 0;
};
