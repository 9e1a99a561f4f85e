// How every class reads its lists, over the class list: a bag read appends the
// bag's values to the list the message holds; a script read replaces the list
// with the array's elements.
#include "ClassListMessages.h"
#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace TestDriver;

namespace {

// The bag keys of the lists that the class carries for the type: the entries of
// a fresh message of the type that hold no value.
std::vector<long> ListKeys(const ClassList::Class& c, long type)
{
    std::vector<long> keys;
    for (const BagEntry& e : BagOf(*ClassList::OfType(c, type)))
        if (e.key >= 10 && e.values.empty()) keys.push_back(e.key);
    return keys;
}

const BagEntry* Find(const std::vector<BagEntry>& bag, long key)
{
    auto at = std::find_if(bag.begin(), bag.end(), [&](const BagEntry& e) { return e.key == key; });
    return at == bag.end() ? nullptr : &*at;
}

// The classes whose lists travel as the framework reads them: the jukebox-adapter
// classes read their records column by column and have tests of their own.
template <class F> void ForEveryDescribedClassAndType(F&& check)
{
    for (const ClassList::Class& c : ClassList::Classes()) {
        if (c.kind != ClassList::Kind::Described) continue;
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.typeCount; ++i) {
            SCOPED_TRACE("type " + std::to_string(c.types[i]));
            check(c, c.types[i]);
        }
    }
}

TEST(ListReads, BagReadAppendsToTheListsHeld)
{
    ForEveryDescribedClassAndType([](const ClassList::Class& c, long type) {
        const std::vector<long> keys = ListKeys(c, type);
        if (keys.empty()) return;
        const ClassList::MessagePtr filled = ClassList::Filled(c, type);
        const std::vector<BagEntry> once = BagOf(*filled);
        OwnedBag bag;
        std::string name;
        filled->GetMessageInfo(bag.info, name);
        ASSERT_EQ(filled->SetMessageInfo(bag.info), S_OK);
        const std::vector<BagEntry> twice = BagOf(*filled);
        for (long key : keys) {
            SCOPED_TRACE("key " + std::to_string(key));
            const BagEntry* before = Find(once, key);
            const BagEntry* after = Find(twice, key);
            ASSERT_TRUE(before && after);
            std::vector<Host::Value> expected = before->values;
            expected.insert(expected.end(), before->values.begin(), before->values.end());
            EXPECT_EQ(after->values, expected);
        }
    });
}

TEST(ListReads, ScriptReadReplacesTheListsHeld)
{
    // Every field name a layout gives, each with a one-element array: whatever
    // the class reads for the type finds its property.
    Host::Object object;
    object.properties.emplace_back("msgType", 0L);
    for (const char* field : ClassList::FieldNames()) object.properties.emplace_back(field, Array({"7"}));
    ForEveryDescribedClassAndType([&](const ClassList::Class& c, long type) {
        const std::vector<long> keys = ListKeys(c, type);
        if (keys.empty() || !c.ops.fromNox) return;
        const ClassList::MessagePtr filled = ClassList::Filled(c, type);
        if (std::holds_alternative<Host::Null>(ToScript(c.ops, *filled, ClassList::Constructors()).v)) return;
        object.properties[0].second = type;
        FromScript(c.ops, *filled, object);
        const std::vector<BagEntry> read = BagOf(*filled);
        for (long key : keys) {
            SCOPED_TRACE("key " + std::to_string(key));
            const BagEntry* entry = Find(read, key);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->values.size(), 1u) << "the list holds other elements than the array's";
        }
    });
}

}  // namespace
