/*
 * Defines one request class that can hold eleven kinds of payload, and the result that answers it.
 * A constructor hands its type number to CTarselMessageTypes and fills the members which that type
 * uses, while the others keep the defaults from the class definition. The layout states the same
 * split a second time as data: its rows name the fields that belong to each type. Enumerator,
 * constructor and row therefore have to change together. The accessors at the end refer to fields
 * by the same names, and the list fields can also grow after construction.
 */
#include "TarselMessageFoundKIVRequestsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundKIVRequestsSync)
{
    // The numbers run from 10 to 29 without a repeat, in the order in which the class declares its
    // members. Resend takes 11 in this sequence although no type row names it; it is marked as
    // copy-only instead. A new member needs an entry of its own here before a row can name it.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_COPY_ONLY(Resend, 11),
        TSL_FIELD(PushID, 12),
        TSL_FIELD(MoodLogicID, 13),
        TSL_FIELD(GraceNoteID, 14),
        TSL_FIELD(ContentID, 15),
        TSL_FIELD(URI, 16),
        TSL_FIELD(ContentIDList, 17),
        TSL_FIELD(MoodLogicIDList, 18),
        TSL_FIELD(GraceNoteIDList, 19),
        TSL_FIELD(lastSync, 20),
        TSL_FIELD(MeteringFilepath, 21),
        TSL_FIELD(MarlinStateXML, 22),
        TSL_FIELD(DeviceID, 23),
        TSL_FIELD(DevideType, 24),
        TSL_FIELD(DeviceState, 25),
        TSL_FIELD(Action, 26),
        TSL_FIELD(ProductName, 27),
        TSL_FIELD(ProductVersion, 28),
        TSL_FIELD(Status, 29),
    };
    // The type numbers sit in their own parentheses so that the preprocessor takes a group such as
    // (3, 4) as one macro argument instead of splitting it at the comma. After them come the
    // fields of that type, in the parameter order of its constructor: type 10 ends with
    // ProductName, ProductVersion, Action, although Action comes before ProductName in the field
    // table. TransID is in every row, which fits its plain getter.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TransID, ContentID, MoodLogicID, GraceNoteID),
        TSL_ROW((2), TransID, URI),
        TSL_ROW((3, 4), TransID),
        TSL_ROW((5), TransID, ContentIDList, MoodLogicIDList, GraceNoteIDList),
        TSL_ROW((6), TransID, lastSync),
        TSL_ROW((7), TransID, PushID),
        TSL_ROW((8), TransID, PushID, MeteringFilepath),
        TSL_ROW((9), TransID, PushID, MarlinStateXML),
        TSL_ROW((10), TransID, DeviceID, DevideType, DeviceState, ProductName, ProductVersion, Action),
        TSL_ROW((11), TransID, Status),
    };
    // Has to follow both arrays, because its initialiser uses their names.
    static constexpr MessageDescriptor descriptor{"FoundKIVRequestsSync", fields, rows};
};

// The result has type rows but no field table, as it adds no data members of its own. Its one row
// spans the same types, 1 to 11, as the rows of the request, so a new request type has to widen
// this span too.
TSL_LAYOUT(CTarselMessageFoundKIVRequestsSyncResult)
{
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 11))),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVRequestsSyncResultByType", rows};
};

using FoundKIVRequestsSync = CTarselMessageFoundKIVRequestsSync;

// Type 1. The initialisers follow the declaration order of the members, with the content
// identifier last, while the parameters put it first. All three are wide strings, so arguments
// passed in the wrong order would still compile.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMessageType type,
                                                         long TransID, std::wstring ContentID, std::wstring MoodLogicID,
                                                         std::wstring GraceNoteID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_MoodLogicID(std::move(MoodLogicID)),
      m_GraceNoteID(std::move(GraceNoteID)), m_ContentID(std::move(ContentID))
{
}

// Type 2. The string is taken by value and then moved, so a caller that passes a temporary pays
// for no copy of the text.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc1MessageType type,
                                                         long TransID, std::wstring URI)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_URI(std::move(URI))
{
}

// Serves types 3 and 4, which carry the same data; the stored type number is all that tells the
// two requests apart afterwards.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc2MessageType type,
                                                         long TransID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID)
{
}

// Type 5 with its lists complete at construction. Each list is moved in as given and the three
// lengths are not compared, so they may differ or be zero.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc3MessageType type,
                                                         long TransID, std::vector<std::wstring> ContentIDList,
                                                         std::vector<std::wstring> MoodLogicIDList,
                                                         std::vector<std::wstring> GraceNoteIDList)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_ContentIDList(std::move(ContentIDList)),
      m_MoodLogicIDList(std::move(MoodLogicIDList)), m_GraceNoteIDList(std::move(GraceNoteIDList))
{
}

// Type 5 for a caller that gathers the identifiers one by one. The list members are left out of
// the initialisers and so begin empty.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc3MessageType type,
                                                         long TransID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID)
{
}

// Type 6. The time goes into a plain long and is stored unchanged, with no conversion or range
// check.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc4MessageType type,
                                                         long TransID, long lastSync)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_lastSync(lastSync)
{
}

// Type 7. Types 6 and 8 also have a constructor taking two longs, so the enum of the first
// argument alone decides where the second number goes: (Type7, 5, 100) stores 100 in m_PushID,
// while (Type6, 5, 100) stores it in m_lastSync.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc5MessageType type,
                                                         long TransID, long PushID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_PushID(PushID)
{
}

// Type 8 with all its paths at hand; an empty vector gives the same members as the constructor
// without a list.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc6MessageType type,
                                                         long TransID, long PushID,
                                                         std::vector<std::wstring> MeteringFilepath)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_PushID(PushID),
      m_MeteringFilepath(std::move(MeteringFilepath))
{
}

FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc6MessageType type,
                                                         long TransID, long PushID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_PushID(PushID)
{
}

FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc7MessageType type,
                                                         long TransID, long PushID, std::wstring MarlinStateXML)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_PushID(PushID),
      m_MarlinStateXML(std::move(MarlinStateXML))
{
}

// Type 10. Six wide strings follow the transaction, so the compiler can't notice two that are
// swapped. Action is the last parameter but is initialised before the product strings, since
// members are initialised in declaration order whatever order is written here.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc8MessageType type,
                                                         long TransID, std::wstring DeviceID, std::wstring DevideType,
                                                         std::wstring DeviceState, std::wstring ProductName,
                                                         std::wstring ProductVersion, std::wstring Action)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_DeviceID(std::move(DeviceID)),
      m_DevideType(std::move(DevideType)), m_DeviceState(std::move(DeviceState)), m_Action(std::move(Action)),
      m_ProductName(std::move(ProductName)), m_ProductVersion(std::move(ProductVersion))
{
}

// Type 11. Its argument shape equals that of type 2, and again the enum decides: Type11 fills
// m_Status where Type2 would fill m_URI.
FoundKIVRequestsSync::CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc9MessageType type,
                                                         long TransID, std::wstring Status)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Status(std::move(Status))
{
}

// The transaction and the resend flag answer under every type.
TSL_PLAIN_GETTER(long FoundKIVRequestsSync::GetTransID() const, TransID)
TSL_PLAIN_GETTER(bool FoundKIVRequestsSync::GetResend() const, Resend)
TSL_GETTER(long FoundKIVRequestsSync::GetPushID() const, PushID)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetMoodLogicID() const, MoodLogicID)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetGraceNoteID() const, GraceNoteID)
TSL_GETTER(std::wstring FoundKIVRequestsSync::GetContentID() const, ContentID)
TSL_GETTER(std::wstring FoundKIVRequestsSync::GetURI() const, URI)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVRequestsSync::GetContentIDList() const, ContentIDList)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVRequestsSync::GetMoodLogicIDList() const, MoodLogicIDList)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVRequestsSync::GetGraceNoteIDList() const, GraceNoteIDList)
TSL_GETTER(long FoundKIVRequestsSync::GetlastSync() const, lastSync)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVRequestsSync::GetMeteringFilepath() const, MeteringFilepath)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetMarlinStateXML() const, MarlinStateXML)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetDeviceID() const, DeviceID)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetDevideType() const, DevideType)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetDeviceState() const, DeviceState)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetAction() const, Action)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetProductName() const, ProductName)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetProductVersion() const, ProductVersion)
TSL_GETTER(const std::wstring& FoundKIVRequestsSync::GetStatus() const, Status)
TSL_PUSHER(void FoundKIVRequestsSync::PushContentIDList(const std::wstring& ContentID), ContentIDList, ContentID)
TSL_PUSHER(void FoundKIVRequestsSync::PushMoodLogicIDList(const std::wstring& MoodLogicID), MoodLogicIDList,
           MoodLogicID)
TSL_PUSHER(void FoundKIVRequestsSync::PushGraceNoteIDList(const std::wstring& GraceNoteID), GraceNoteIDList,
           GraceNoteID)
TSL_PUSHER(void FoundKIVRequestsSync::PushMeteringFilepath(const std::wstring& Filepath), MeteringFilepath, Filepath)

TSL_DEFINE_REQUEST(CTarselMessageFoundKIVRequestsSync, "{54AC9014-6623-4EFA-A194-DE3734025257}")

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVRequestsSyncResult, "{00000000-0000-0000-0000-000000000000}")
