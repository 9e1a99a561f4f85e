/*
 * Describes and builds an asynchronous event that comes in four shapes. The layout lists the
 * fields with their numbers and then assigns fields to message types, and the descriptor joins
 * both tables under the message name. The constructors mirror the rows: each shape has its own
 * enum in the header, so the chosen enumerator decides which values must be supplied, and the
 * getters read them back.
 */
#include "TarselMessageMarlinNotificationEvents.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageMarlinNotificationEvents)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Progress, 10),
        TSL_FIELD(Result, 11),
        TSL_FIELD(ResultString, 12),
        TSL_FIELD(EmdMsgType, 13),
        TSL_FIELD(MsgSubType, 14),
        TSL_FIELD(StringData, 15),
    };
    // The inner parentheses keep a list of types together as one macro argument; the names after
    // it are the fields of those types. Types 1 to 14 each appear once. The alternation breaks at
    // 9: type 8 carries an outcome, 9 a progress value, and 10 is bare again, so odd or even says
    // nothing about the shape.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 5, 7, 10, 12)),
        TSL_ROW((2, 4, 6, 8, 11, 13), Result, ResultString),
        TSL_ROW((9), Progress),
        TSL_ROW((14), EmdMsgType, MsgSubType, Result, ResultString, StringData),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNotificationEvents", fields, rows};
};

CTarselMessageMarlinNotificationEvents::CTarselMessageMarlinNotificationEvents(
    CTarselMessageMarlinNotificationEventsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageMarlinNotificationEvents::CTarselMessageMarlinNotificationEvents(
    CTarselMessageMarlinNotificationEventsMisc1MessageType type, long Result, std::wstring ResultString)
    : Tarsel::CTarselMessageTypes(type), m_Result(Result), m_ResultString(std::move(ResultString))
{
}

CTarselMessageMarlinNotificationEvents::CTarselMessageMarlinNotificationEvents(
    CTarselMessageMarlinNotificationEventsMisc2MessageType type, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_Progress(Progress)
{
}

// Four numbers precede the strings, and swapping two of them still compiles. The message type and
// subtype come before the result here, although the outcome members are initialized first,
// following their declaration order.
CTarselMessageMarlinNotificationEvents::CTarselMessageMarlinNotificationEvents(
    CTarselMessageMarlinNotificationEventsMisc3MessageType type, long EmdMsgType, long MsgSubType, long Result,
    std::wstring ResultString, std::wstring StringData)
    : Tarsel::CTarselMessageTypes(type), m_Result(Result), m_ResultString(std::move(ResultString)),
      m_EmdMsgType(EmdMsgType), m_MsgSubType(MsgSubType), m_StringData(std::move(StringData))
{
}

TSL_GETTER(long CTarselMessageMarlinNotificationEvents::GetProgress() const, Progress)
TSL_GETTER(long CTarselMessageMarlinNotificationEvents::GetResult() const, Result)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNotificationEvents::GetResultString() const, ResultString)
TSL_GETTER(long CTarselMessageMarlinNotificationEvents::GetEmdMsgType() const, EmdMsgType)
TSL_GETTER(long CTarselMessageMarlinNotificationEvents::GetMsgSubType() const, MsgSubType)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNotificationEvents::GetStringData() const, StringData)

TSL_DEFINE_MESSAGE(CTarselMessageMarlinNotificationEvents, "{EC09BFFF-27C4-4C52-89AB-54F471FFED99}")
