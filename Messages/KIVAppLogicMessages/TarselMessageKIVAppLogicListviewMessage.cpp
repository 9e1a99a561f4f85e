/*
 * Describes and builds a message with two unrelated shapes: one text, or a flag together with
 * another text. The type enum picks the constructor, and the row for that type names the same
 * fields the constructor fills.
 */
#include "TarselMessageKIVAppLogicListviewMessage.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKIVAppLogicListviewMessage)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(trackList, 10),
        TSL_FIELD(listID, 11),
        TSL_FIELD(state, 12),
    };
    // Type 2 lists state before listID although their keys are 12 and 11; the row follows the
    // constructor's parameters and not the key order.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), trackList),
        TSL_ROW((2), state, listID),
    };
    static constexpr MessageDescriptor descriptor{"KIVAppLogicListviewMessage", fields, rows};
};

CTarselMessageKIVAppLogicListviewMessage::CTarselMessageKIVAppLogicListviewMessage(
    CTarselMessageKIVAppLogicListviewMessageMessageType type, std::wstring trackList)
    : Tarsel::CTarselMessageTypes(type), m_trackList(std::move(trackList))
{
}

// listID is initialized first because it is declared before state. m_trackList stays empty in this
// shape.
CTarselMessageKIVAppLogicListviewMessage::CTarselMessageKIVAppLogicListviewMessage(
    CTarselMessageKIVAppLogicListviewMessageMisc1MessageType type, bool state, std::wstring listID)
    : Tarsel::CTarselMessageTypes(type), m_listID(std::move(listID)), m_state(state)
{
}

TSL_GETTER(const std::wstring& CTarselMessageKIVAppLogicListviewMessage::GettrackList() const, trackList)
TSL_GETTER(const std::wstring& CTarselMessageKIVAppLogicListviewMessage::GetlistID() const, listID)
TSL_GETTER(bool CTarselMessageKIVAppLogicListviewMessage::Getstate() const, state)

TSL_DEFINE_MESSAGE(CTarselMessageKIVAppLogicListviewMessage, "{EE2522D0-EE6C-4C87-B73D-B208F778A5DB}")
