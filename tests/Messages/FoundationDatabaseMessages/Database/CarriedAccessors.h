// The other half of the type tests: on a message of a type, every tested accessor
// of a field that the type carries works. The tables list the accessors once; a
// row names the type's fields, and the accessors of those fields must not throw.
#pragma once

#include "MessageTestDriver.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace FoundDatabaseTests {

template <class M> struct Carried {
    const char* name;
    M (*make)();
    std::vector<std::string_view> fields;
};

template <class M, std::size_t N>
void ExpectCarriedAccessorsWork(const std::vector<TestDriver::Throwing<M>>& all, const Carried<M> (&rows)[N])
{
    for (const Carried<M>& row : rows) {
        SCOPED_TRACE(row.name);
        for (const TestDriver::Throwing<M>& accessor : all) {
            if (std::find(row.fields.begin(), row.fields.end(), TestDriver::FieldOf(accessor.text)) == row.fields.end())
                continue;
            SCOPED_TRACE(accessor.text);
            M m = row.make();
            EXPECT_NO_THROW(accessor.call(m));
        }
    }
}

}  // namespace FoundDatabaseTests
