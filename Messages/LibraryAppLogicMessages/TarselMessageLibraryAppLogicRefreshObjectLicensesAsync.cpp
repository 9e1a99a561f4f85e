/*
 * Describes an asynchronous request to refresh licences and defines its constructors and
 * accessors. The two types are alternatives: one carries a list of objects, the other a filter
 * number, and no type carries both. A type 1 message can be given its list at construction or
 * start empty and be filled by pushes before it is sent.
 */
#include "TarselMessageLibraryAppLogicRefreshObjectLicensesAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(FilterNumber, 11),
    };
    // The rows share no field, so neither field uses the plain getter form.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs),
        TSL_ROW((2), FilterNumber),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicRefreshObjectLicensesAsync", fields, rows};
};

using LibraryAppLogicRefreshObjectLicensesAsync = CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync;

// Leaves the list empty for PushObjectIDs to fill.
LibraryAppLogicRefreshObjectLicensesAsync::CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync(
    CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The list is moved from the parameter into the member, so passing a temporary avoids copying its
// elements.
LibraryAppLogicRefreshObjectLicensesAsync::CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync(
    CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMessageType type, std::vector<long> ObjectIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs))
{
}

// Leaves m_ObjectIDs empty, as type 2 selects by filter number instead.
LibraryAppLogicRefreshObjectLicensesAsync::CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync(
    CTarselMessageLibraryAppLogicRefreshObjectLicensesAsyncMisc1MessageType type, long FilterNumber)
    : Tarsel::CTarselMessageTypes(type), m_FilterNumber(FilterNumber)
{
}

TSL_GETTER(const std::vector<long>& LibraryAppLogicRefreshObjectLicensesAsync::GetObjectIDs() const, ObjectIDs)
TSL_PUSHER(void LibraryAppLogicRefreshObjectLicensesAsync::PushObjectIDs(const long& ObjectID), ObjectIDs, ObjectID)
TSL_GETTER(long LibraryAppLogicRefreshObjectLicensesAsync::GetFilterNumber() const, FilterNumber)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync, "{4D2003E0-0231-4F9A-A0CA-E814F68CD961}")
