// Helpers shared by the conversion and transcoder message tests.
#pragma once

#include "MessageTestDriver.h"

#include <string>

namespace ConversionTests {

using TestDriver::ExpectThrownFrom;

// A copy made by CTarselMessage::CopyTo, owned by the caller.
template <class M> std::unique_ptr<M> CopyOf(const M& m)
{
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    return std::unique_ptr<M>(static_cast<M*>(raw));
}

}  // namespace ConversionTests
