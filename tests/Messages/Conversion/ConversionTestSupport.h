// Helpers shared by the conversion and transcoder message tests.
#pragma once

#include "MessageTestDriver.h"

#include <string>

namespace ConversionTests {

using TestDriver::ExpectThrownFrom;

using TestDriver::CopiedTo;

}  // namespace ConversionTests
