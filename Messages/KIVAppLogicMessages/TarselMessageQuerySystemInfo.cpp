/*
 * Defines the data layout, constructors and accessors of the system information query and of its
 * answer. The field tables assign a key to each member, the row tables pick the members for each
 * message type, and the descriptors join the two under a message name. A type 1 request goes out
 * without arguments and corresponds to the nine system and locale fields; a type 2 request carries
 * a state type and corresponds to the single rights state field.
 */
#include "TarselMessageQuerySystemInfo.h"

#include "Messages/framework/MessageDefinition.h"

// StateType uses key 10 here while the result uses key 10 for OSVersion, so a key has a meaning
// only together with its message.
TSL_LAYOUT(CTarselMessageQuerySystemInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(StateType, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
        TSL_ROW((2), StateType),
    };
    static constexpr MessageDescriptor descriptor{"QuerySystemInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageQuerySystemInfoResult)
{
    // Keys run from 10 to 19 without a gap, so the next unused number for a new field is 20.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(OSVersion, 10),
        TSL_FIELD(OSBuild, 11),
        TSL_FIELD(SvcPackVersion, 12),
        TSL_FIELD(WindowsName, 13),
        TSL_FIELD(WindowsFullName, 14),
        TSL_FIELD(SvcPack, 15),
        TSL_FIELD(Language, 16),
        TSL_FIELD(RegionISO, 17),
        TSL_FIELD(RegionTel, 18),
        TSL_FIELD(DrmState, 19),
    };
    // Type 1 takes keys 10 to 18 and type 2 only key 19. A field that is in the table above but in
    // none of these rows would belong to no message type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1),
                OSVersion,
                OSBuild,
                SvcPackVersion,
                WindowsName,
                WindowsFullName,
                SvcPack,
                Language,
                RegionISO,
                RegionTel),
        TSL_ROW((2), DrmState),
    };
    // As with the request, the name is independent of the class name; here it also has the ending
    // ByType, which the class lacks.
    static constexpr MessageDescriptor descriptor{"QuerySystemInfoResultByType", fields, rows};
};

// Leaves the state type empty, matching the empty type 1 row of the request.
CTarselMessageQuerySystemInfo::CTarselMessageQuerySystemInfo(CTarselMessageQuerySystemInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The string is taken by value and moved into the member, so a caller that passes a temporary
// avoids a second copy of the text. The content is not checked.
CTarselMessageQuerySystemInfo::CTarselMessageQuerySystemInfo(CTarselMessageQuerySystemInfoMisc1MessageType type,
                                                             std::wstring StateType)
    : Tarsel::CTarselMessageTypes(type), m_StateType(std::move(StateType))
{
}

// The signature hands out a reference instead of a copy, so a caller that needs the text for
// longer than the message lives has to copy it.
TSL_GETTER(const std::wstring& CTarselMessageQuerySystemInfo::GetStateType() const, StateType)

TSL_DEFINE_REQUEST(CTarselMessageQuerySystemInfo, "{15D5D069-ADD9-47A0-8A00-B20476C6A12C}")

TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetOSVersion() const, OSVersion)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetOSVersion(std::wstring OSVersion), OSVersion)
TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetOSBuild() const, OSBuild)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetOSBuild(std::wstring OSBuild), OSBuild)
TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetSvcPackVersion() const, SvcPackVersion)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetSvcPackVersion(std::wstring SvcPackVersion), SvcPackVersion)
TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetWindowsName() const, WindowsName)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetWindowsName(std::wstring WindowsName), WindowsName)
TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetWindowsFullName() const, WindowsFullName)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetWindowsFullName(std::wstring WindowsFullName), WindowsFullName)
TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetSvcPack() const, SvcPack)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetSvcPack(std::wstring SvcPack), SvcPack)
TSL_GETTER(long CTarselMessageQuerySystemInfoResult::GetLanguage() const, Language)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetLanguage(long Language), Language)
TSL_GETTER(std::wstring CTarselMessageQuerySystemInfoResult::GetRegionISO() const, RegionISO)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetRegionISO(std::wstring RegionISO), RegionISO)
TSL_GETTER(long CTarselMessageQuerySystemInfoResult::GetRegionTel() const, RegionTel)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetRegionTel(long RegionTel), RegionTel)
TSL_GETTER(const std::wstring& CTarselMessageQuerySystemInfoResult::GetDrmState() const, DrmState)
TSL_SETTER(void CTarselMessageQuerySystemInfoResult::SetDrmState(const std::wstring& DrmState), DrmState)

TSL_DEFINE_MESSAGE(CTarselMessageQuerySystemInfoResult, "{050333D4-53D8-4B33-B5E3-1B6AAF2067AF}")
