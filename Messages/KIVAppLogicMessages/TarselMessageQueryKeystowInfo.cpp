/*
 * Defines the data layout, constructors and accessors of the content-protection query and of its
 * answer. Each message has a field table that gives its members numeric keys and a row table that
 * says which of those members belong to which message type; the descriptor ties both tables to a
 * message name. Request and result use the same type numbers, so a type 2 request corresponds to
 * the type 2 row of the result. The accessor macros take the same field names as the tables, so a
 * member, its key, its row and its accessors have to be changed together.
 */
#include "TarselMessageQueryKeystowInfo.h"

#include "Messages/framework/MessageDefinition.h"

// Keys are numbered per message, not across messages: key 10 is SID here and Installed in the
// result layout.
TSL_LAYOUT(CTarselMessageQueryKeystowInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SID, 10),
    };
    // The type 1 row is empty because that query has no argument; SID belongs to type 2 alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((2), SID),
    };
    static constexpr MessageDescriptor descriptor{"QueryKeystowInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageQueryKeystowInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Installed, 10),
        TSL_FIELD(KSWVersion, 11),
        TSL_FIELD(SidVec, 12),
        TSL_FIELD(TerminalID, 13),
        TSL_FIELD(LeafID, 14),
        TSL_FIELD(SvcEnabled, 15),
        TSL_FIELD(SvcType, 16),
        TSL_FIELD(SelfRecorderID, 17),
        TSL_FIELD(RecorderIDVec, 18),
        TSL_FIELD(EMDGroupIDVec, 19),
        TSL_FIELD(RippedGroupIDVec, 20),
    };
    // The two rows share no field: type 1 covers keys 10 to 12 and type 2 covers keys 13 to 20. A
    // new field needs an entry in the field table and a place in the row of each type that is to
    // carry it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Installed, KSWVersion, SidVec),
        TSL_ROW((2),
                TerminalID,
                LeafID,
                SvcEnabled,
                SvcType,
                SelfRecorderID,
                RecorderIDVec,
                EMDGroupIDVec,
                RippedGroupIDVec),
    };
    // The message name is a string of its own and ends in ResultByType, while the class name ends
    // in Result. Renaming the class does not change it.
    static constexpr MessageDescriptor descriptor{"QueryKeystowInfoResultByType", fields, rows};
};

// Leaves m_SID at its default of 0, which does no harm because the type 1 row does not list SID.
CTarselMessageQueryKeystowInfo::CTarselMessageQueryKeystowInfo(CTarselMessageQueryKeystowInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The SID is stored as given, without a range check.
CTarselMessageQueryKeystowInfo::CTarselMessageQueryKeystowInfo(CTarselMessageQueryKeystowInfoMisc1MessageType type,
                                                               long SID)
    : Tarsel::CTarselMessageTypes(type), m_SID(SID)
{
}

TSL_GETTER(long CTarselMessageQueryKeystowInfo::GetSID() const, SID)

TSL_DEFINE_REQUEST(CTarselMessageQueryKeystowInfo, "{6A65B972-F8F6-4A4A-98CA-81A854E5EC25}")

using QueryKeystowInfoResult = CTarselMessageQueryKeystowInfoResult;

// The alias names the same class, so these are ordinary member definitions with shorter
// signatures. List fields have a setter that takes a whole list and a pusher that takes one
// element; the other fields have a setter only.
TSL_GETTER(bool QueryKeystowInfoResult::GetInstalled() const, Installed)
TSL_SETTER(void QueryKeystowInfoResult::SetInstalled(bool Installed), Installed)
TSL_GETTER(std::wstring QueryKeystowInfoResult::GetKSWVersion() const, KSWVersion)
TSL_SETTER(void QueryKeystowInfoResult::SetKSWVersion(std::wstring KSWVersion), KSWVersion)
TSL_GETTER(const std::vector<long>& QueryKeystowInfoResult::GetSidVec() const, SidVec)
TSL_SETTER(void QueryKeystowInfoResult::SetSidVec(const std::vector<long>& SidVec), SidVec)
TSL_PUSHER(void QueryKeystowInfoResult::PushSidVec(const long& Sid), SidVec, Sid)
TSL_GETTER(std::wstring QueryKeystowInfoResult::GetTerminalID() const, TerminalID)
TSL_SETTER(void QueryKeystowInfoResult::SetTerminalID(std::wstring TerminalID), TerminalID)
TSL_GETTER(std::wstring QueryKeystowInfoResult::GetLeafID() const, LeafID)
TSL_SETTER(void QueryKeystowInfoResult::SetLeafID(std::wstring LeafID), LeafID)
TSL_GETTER(long QueryKeystowInfoResult::GetSvcEnabled() const, SvcEnabled)
TSL_SETTER(void QueryKeystowInfoResult::SetSvcEnabled(long SvcEnabled), SvcEnabled)
TSL_GETTER(long QueryKeystowInfoResult::GetSvcType() const, SvcType)
TSL_SETTER(void QueryKeystowInfoResult::SetSvcType(long SvcType), SvcType)
TSL_GETTER(std::wstring QueryKeystowInfoResult::GetSelfRecorderID() const, SelfRecorderID)
TSL_SETTER(void QueryKeystowInfoResult::SetSelfRecorderID(std::wstring SelfRecorderID), SelfRecorderID)
TSL_GETTER(const std::vector<std::wstring>& QueryKeystowInfoResult::GetRecorderIDVec() const, RecorderIDVec)
TSL_SETTER(void QueryKeystowInfoResult::SetRecorderIDVec(const std::vector<std::wstring>& RecorderIDVec), RecorderIDVec)
TSL_PUSHER(void QueryKeystowInfoResult::PushRecorderIDVec(const std::wstring& RecorderID), RecorderIDVec, RecorderID)
TSL_GETTER(const std::vector<std::wstring>& QueryKeystowInfoResult::GetEMDGroupIDVec() const, EMDGroupIDVec)
TSL_SETTER(void QueryKeystowInfoResult::SetEMDGroupIDVec(const std::vector<std::wstring>& EMDGroupIDVec), EMDGroupIDVec)
TSL_PUSHER(void QueryKeystowInfoResult::PushEMDGroupIDVec(const std::wstring& EMDGroupID), EMDGroupIDVec, EMDGroupID)
TSL_GETTER(const std::vector<std::wstring>& QueryKeystowInfoResult::GetRippedGroupIDVec() const, RippedGroupIDVec)
TSL_SETTER(void QueryKeystowInfoResult::SetRippedGroupIDVec(const std::vector<std::wstring>& RippedGroupIDVec),
           RippedGroupIDVec)
TSL_PUSHER(void QueryKeystowInfoResult::PushRippedGroupIDVec(const std::wstring& RippedGroupID), RippedGroupIDVec,
           RippedGroupID)

TSL_DEFINE_MESSAGE(CTarselMessageQueryKeystowInfoResult, "{1C13E801-CE6A-4985-9506-9C52A5B91803}")
