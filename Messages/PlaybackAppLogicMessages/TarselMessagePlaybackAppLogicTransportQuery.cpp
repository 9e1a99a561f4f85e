/*
 * Defines a synchronous query and its result. The query has no fields, so its type number is all
 * it asks with, and the answer comes back as one long set through SetTestResult. Both tables cover
 * the same types, 1 to 3.
 */
#include "TarselMessagePlaybackAppLogicTransportQuery.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePlaybackAppLogicTransportQuery)
{
    // With no fields to describe, the layout has no field table and the descriptor takes just the
    // name and the rows.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3))),
    };
    static constexpr MessageDescriptor descriptor{"PlaybackAppLogicTransportQuery", rows};
};

// The bag carries the test result whatever the type; the script side knows 1 to 3.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicTransportQueryResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TestResult, 10),
    };
    // One row serves the three types because the answer has the same form for each: TestResult
    // under key 10.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), TestResult),
    };
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicTransportQueryResultByType", fields, rows, BagAnyType};
};

CTarselMessagePlaybackAppLogicTransportQuery::CTarselMessagePlaybackAppLogicTransportQuery(
    CTarselMessagePlaybackAppLogicTransportQueryMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The query is defined as a request, as it derives from CTarselMessageSync and has a paired
// result; the result below is defined as a plain message.
TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicTransportQuery, "{A14D44FC-D396-4165-B48C-335E11C75125}")

TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicTransportQueryResult::GetTestResult() const, TestResult)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicTransportQueryResult::SetTestResult(long TestResult), TestResult)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicTransportQueryResult, "{171E6F2E-51F7-4C88-8409-7E86200C7785}")
