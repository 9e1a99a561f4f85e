/*
 * Defines an asynchronous message with a single text payload. The constructor stores the type and
 * moves the URL in, and the constexpr tables give that URL the key 10 for both types.
 */
#include "TarselMessagePlaybackAppLogicRenderingEngine.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the URL whatever the type; the script side knows 4000 and 4001.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicRenderingEngine)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(URL, 10),
    };
    // The inner parentheses keep 4000 and 4001 together as one macro argument; without them the
    // comma would split them and 4001 would land among the field names.
    static constexpr TypeRow rows[] = {
        TSL_ROW((4000, 4001), URL),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicRenderingEngine", fields, rows, BagAnyType};
};

CTarselMessagePlaybackAppLogicRenderingEngine::CTarselMessagePlaybackAppLogicRenderingEngine(
    CTarselMessagePlaybackAppLogicRenderingEngineMessageType type, std::wstring URL)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessagePlaybackAppLogicRenderingEngine::GetURL() const, URL)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicRenderingEngine, "{D4F4EE51-3210-4239-BDD1-5C77DE51652D}")
