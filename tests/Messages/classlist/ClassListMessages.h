// Messages of any class of the class list, made without naming the class: of a
// type, and of a type with its texts and lists filled.
#pragma once

#include "MessageClassList.h"
#include "MessageTestDriver.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ClassList {

using MessagePtr = std::unique_ptr<Tarsel::CTarselMessage>;

// A message of the class with its type set through key 0, as a receiver sets it.
inline MessagePtr OfType(const Class& c, long type)
{
    MessagePtr m(c.ops.fresh());
    TestDriver::OwnedBag bag;
    bag.info.AddLongValue(0, type);
    if (dynamic_cast<Tarsel::CTarselMessageResultTypes*>(m.get())) {
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
    }
    m->SetMessageInfo(bag.info);
    return m;
}

// Values for a field that take memory: a text for a single text, two elements
// for a list. A list's element kind does not show in an empty list's entry, so
// each kind is offered in turn.
using Offer = void (*)(Tarsel::CMessageInfo&, long key);
inline const Offer kTextOffers[] = {
    [](Tarsel::CMessageInfo& b, long k) { b.AddWStringValue(k, L"t\u00e9xt \U0001F3B5"); },
};
inline const Offer kListOffers[] = {
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddWStringVector(k, {L"one", L"tw\u00f6"});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddLongVector(k, {1, -2});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddULongVector(k, {1, 2});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddBoolVector(k, {true, false});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddFloatVector(k, {0.5f, 1.5f});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddDoubleVector(k, {0.25, 2.5});
    },
};

// The message of the type with its texts and lists filled (two elements each), so
// that the calls made on it also handle elements. The bag shows the fields the type
// carries; an offered entry goes first, since a read takes the first entry
// with its key.
inline MessagePtr Filled(const Class& c, long type)
{
    MessagePtr m = OfType(c, type);
    // A result string long enough to take memory of its own in each conversion.
    if (auto* result = dynamic_cast<Tarsel::CTarselMessageResultTypes*>(m.get()))
        result->SetResultString("a result string in the thread's code page");
    for (const TestDriver::BagEntry& e : TestDriver::BagOf(*m)) {
        if (e.key < 10 || (!e.values.empty() && !(e.vt == VT_BSTR && e.values.size() == 1))) continue;
        const auto offers =
            e.values.empty() ? std::span<const Offer>(kListOffers) : std::span<const Offer>(kTextOffers);
        for (Offer offer : offers) {
            TestDriver::OwnedBag bag;
            std::string name;
            offer(bag.info, e.key);
            m->GetMessageInfo(bag.info, name);
            MessagePtr trial(c.ops.fresh());
            if (trial->SetMessageInfo(bag.info) != S_OK) continue;
            const std::vector<TestDriver::BagEntry> now = TestDriver::BagOf(*trial);
            auto entry =
                std::find_if(now.begin(), now.end(), [&](const TestDriver::BagEntry& x) { return x.key == e.key; });
            if (entry != now.end() && entry->values != e.values) {
                m = std::move(trial);
                break;
            }
        }
    }
    return m;
}

}  // namespace ClassList
