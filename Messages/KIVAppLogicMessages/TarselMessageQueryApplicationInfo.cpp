/*
 * Lays out and defines the query for application and component information together with its
 * result. The query carries an argument in one case alone, the component whose version is wanted;
 * otherwise the type value is the whole question. The result uses the same type values to say
 * which of its fields hold the answer. A caller can ask for the component names with type 2 and
 * then send one type 3 query for each name of interest.
 */
#include "TarselMessageQueryApplicationInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageQueryApplicationInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ComponentName, 10),
    };
    // Types 1 and 2 share an empty row because they ask without arguments.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
        TSL_ROW((3), ComponentName),
    };
    static constexpr MessageDescriptor descriptor{"QueryApplicationInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageQueryApplicationInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(AppName, 10),
        TSL_FIELD(AppVersion, 11),
        TSL_FIELD(AppLanguage, 12),
        TSL_FIELD(ComponentNameVec, 13),
        TSL_FIELD(ComponentVersion, 14),
    };
    // The three rows have no field in common, so a result answers one kind of question at a time.
    // Type 3 returns the version without the component's name, and the asker has to remember which
    // component it named.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), AppName, AppVersion, AppLanguage),
        TSL_ROW((2), ComponentNameVec),
        TSL_ROW((3), ComponentVersion),
    };
    static constexpr MessageDescriptor descriptor{"QueryApplicationInfoResultByType", fields, rows};
};

// Leaves ComponentName empty, as neither of the types accepted here lists it.
CTarselMessageQueryApplicationInfo::CTarselMessageQueryApplicationInfo(
    CTarselMessageQueryApplicationInfoMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The separate enum makes the component name mandatory for type 3, since the one-argument
// constructor does not accept that type.
CTarselMessageQueryApplicationInfo::CTarselMessageQueryApplicationInfo(
    CTarselMessageQueryApplicationInfoMisc1MessageType type, std::wstring ComponentName)
    : Tarsel::CTarselMessageTypes(type), m_ComponentName(std::move(ComponentName))
{
}

TSL_GETTER(std::wstring CTarselMessageQueryApplicationInfo::GetComponentName() const, ComponentName)

TSL_DEFINE_REQUEST(CTarselMessageQueryApplicationInfo, "{DB452657-FCBE-492F-A955-0AB8B58BF8AC}")

TSL_GETTER(std::wstring CTarselMessageQueryApplicationInfoResult::GetAppName() const, AppName)
TSL_SETTER(void CTarselMessageQueryApplicationInfoResult::SetAppName(std::wstring AppName), AppName)
TSL_GETTER(std::wstring CTarselMessageQueryApplicationInfoResult::GetAppVersion() const, AppVersion)
TSL_SETTER(void CTarselMessageQueryApplicationInfoResult::SetAppVersion(std::wstring AppVersion), AppVersion)
TSL_GETTER(long CTarselMessageQueryApplicationInfoResult::GetAppLanguage() const, AppLanguage)
TSL_SETTER(void CTarselMessageQueryApplicationInfoResult::SetAppLanguage(long AppLanguage), AppLanguage)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageQueryApplicationInfoResult::GetComponentNameVec() const,
           ComponentNameVec)
TSL_SETTER(void CTarselMessageQueryApplicationInfoResult::SetComponentNameVec(
               const std::vector<std::wstring>& ComponentNameVec),
           ComponentNameVec)
TSL_PUSHER(void CTarselMessageQueryApplicationInfoResult::PushComponentNameVec(const std::wstring& ComponentName),
           ComponentNameVec, ComponentName)
TSL_GETTER(std::wstring CTarselMessageQueryApplicationInfoResult::GetComponentVersion() const, ComponentVersion)
TSL_SETTER(void CTarselMessageQueryApplicationInfoResult::SetComponentVersion(std::wstring ComponentVersion),
           ComponentVersion)

TSL_DEFINE_MESSAGE(CTarselMessageQueryApplicationInfoResult, "{00000000-0000-0000-0000-000000000000}")
