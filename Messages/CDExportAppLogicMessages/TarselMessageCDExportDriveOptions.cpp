/*
 * Implements a request that sets one drive option, a speed or a CD name, and a result without
 * fields of its own. The type picks the constructor, the member it fills and the layout row that
 * names the field, so these must stay in step.
 */
#include "TarselMessageCDExportDriveOptions.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportDriveOptions)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Speed, 10),
        TSL_FIELD(CDName, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Speed),
        TSL_ROW((2), CDName),
    };
    static constexpr MessageDescriptor descriptor{"CDExportDriveOptions", fields, rows};
};

TSL_LAYOUT(CTarselMessageCDExportDriveOptionsResult)
{
    // Both request types are listed, with no field names, so an answer to either has a row but no
    // data.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2)),
    };
    static constexpr MessageDescriptor descriptor{"CDExportDriveOptionsResultByType", rows};
};

CTarselMessageCDExportDriveOptions::CTarselMessageCDExportDriveOptions(
    CTarselMessageCDExportDriveOptionsMessageType type, long Speed)
    : Tarsel::CTarselMessageTypes(type), m_Speed(Speed)
{
}

// The name is taken by value and moved into the member, so a caller's temporary is not copied
// again. m_Speed stays 0.
CTarselMessageCDExportDriveOptions::CTarselMessageCDExportDriveOptions(
    CTarselMessageCDExportDriveOptionsMisc1MessageType type, std::wstring CDName)
    : Tarsel::CTarselMessageTypes(type), m_CDName(std::move(CDName))
{
}

TSL_GETTER(long CTarselMessageCDExportDriveOptions::GetSpeed() const, Speed)
TSL_GETTER(std::wstring CTarselMessageCDExportDriveOptions::GetCDName() const, CDName)

TSL_DEFINE_REQUEST(CTarselMessageCDExportDriveOptions, "{37BE3C9B-04A1-4A69-A668-ED5871481884}")

TSL_DEFINE_MESSAGE(CTarselMessageCDExportDriveOptionsResult, "{A020D39C-B97F-4272-B1AD-23DA185313EA}")
