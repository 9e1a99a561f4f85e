/*
 * Describes a track request and its answer: types 1 and 2 send a track as text, type 3 sends none,
 * and the answer has no fields for any of them.
 */
#include "TarselMessageCDExportTrackTree.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDExportTrackTree)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Track, 10),
    };
    // The empty row keeps type 3 a listed type although it has no payload.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), Track),
        TSL_ROW((3)),
    };
    static constexpr MessageDescriptor descriptor{"CDExportTrackTree", fields, rows};
};

TSL_LAYOUT(CTarselMessageCDExportTrackTreeResult)
{
    // With no field list, the descriptor below is built from the name and rows alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3))),
    };
    static constexpr MessageDescriptor descriptor{"CDExportTrackTreeResultByType", rows};
};

// The text is taken by value and moved into the member, so a caller passing a temporary causes no
// second copy.
CTarselMessageCDExportTrackTree::CTarselMessageCDExportTrackTree(CTarselMessageCDExportTrackTreeMessageType type,
                                                                 std::wstring Track)
    : Tarsel::CTarselMessageTypes(type), m_Track(std::move(Track))
{
}

CTarselMessageCDExportTrackTree::CTarselMessageCDExportTrackTree(CTarselMessageCDExportTrackTreeMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_GETTER(std::wstring CTarselMessageCDExportTrackTree::GetTrack() const, Track)

TSL_DEFINE_REQUEST(CTarselMessageCDExportTrackTree, "{5A34E47C-3982-4AFE-94BD-2B91BEE2F7F6}")

TSL_DEFINE_MESSAGE(CTarselMessageCDExportTrackTreeResult, "{FD1CDBDD-FD24-422D-BD03-9400E2399187}")
