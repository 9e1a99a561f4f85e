// Helpers shared by the playback foundation's message tests.
#pragma once

#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace PlaybackB {

// A result built from its request as the receiver builds it, the request holding
// `type` (also a type no constructor of the request offers).
template <class R, class Q> R AnswerTo(long type)
{
    Q request = TestDriver::Retyped(Q(), type);
    R r(request);
    return r;
}

using TestDriver::ExpectThrownFrom;

}  // namespace PlaybackB
