// Transport query: the type is the question; the result answers with a test result.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared ahead because the query's base class takes the result as its template argument before
// the result is defined.
class CTarselMessagePlaybackAppLogicTransportQueryResult;

class TSL_API CTarselMessagePlaybackAppLogicTransportQuery
    : public Tarsel::CTarselMessageSync<CTarselMessagePlaybackAppLogicTransportQueryResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The three types share one enum, since none brings a value and one constructor is enough for
    // them.
    enum CTarselMessagePlaybackAppLogicTransportQueryMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessagePlaybackAppLogicTransportQuery)
    explicit CTarselMessagePlaybackAppLogicTransportQuery(CTarselMessagePlaybackAppLogicTransportQueryMessageType type);
};

class TSL_API CTarselMessagePlaybackAppLogicTransportQueryResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlaybackAppLogicTransportQueryResult, CTarselMessagePlaybackAppLogicTransportQuery)

    long GetTestResult() const;
    void SetTestResult(long TestResult);

private:
    // Starts at 0 until SetTestResult is called, so an untouched result reads the same as one set
    // to 0.
    long m_TestResult = 0;
};
