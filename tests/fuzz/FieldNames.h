// Every field name of the message sources, found when the project is configured.
#pragma once

#include <vector>

const std::vector<const char*>& FieldNames();
