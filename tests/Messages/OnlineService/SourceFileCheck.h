// The source file that an accessor's exception names: the shared driver's check.
#pragma once

#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace OnlineServiceTest {

using TestDriver::ExpectThrownFrom;

}  // namespace OnlineServiceTest
