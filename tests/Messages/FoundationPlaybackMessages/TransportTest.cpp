// Transport request and result, transport and progress notices and the
// web-navigation notice of the playback foundation.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackTransport.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackTransportNotify.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackTransportProgressNotify.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackWebNavigationNotify.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Q = CTarselMessageFoundPlaybackTransport;
using R = CTarselMessageFoundPlaybackTransportResult;
using T = CTarselMessageFoundPlaybackTransportNotify;
using P = CTarselMessageFoundPlaybackTransportProgressNotify;
using W = CTarselMessageFoundPlaybackWebNavigationNotify;

// Covers the transport request Q and its result R, the transport notice T, the progress notice P
// and the web-navigation notice W. The request and the result's rate depend on the type, whereas
// the three notices write and read their bag fields for any type and become strict only on the
// script side. Some fields never travel at all: the result's capabilities and the notice's status,
// position and rate move by object copy alone, and separate tests hold that line. Others stop a
// bag read halfway and check what has already changed.
const std::vector<std::string> kConstructors{"FoundPlaybackTransport",
                                             "FoundPlaybackTransportResultByType",
                                             "FoundPlaybackTransportNotify",
                                             "FoundPlaybackTransportProgressNotify",
                                             "FoundPlaybackWebNavigationNotify"};

// Position is a long and rate a float. Pinning the exact types matters because arithmetic values
// convert into each other silently, and a change would cost precision without an error at the
// caller.
static_assert(std::is_same_v<decltype(&Q::GetSeekPos), long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetRate), float (Q::*)() const>);
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackTransportMessageType>);
// The enum of the first argument and the type of the second go together: type 4 takes a long
// position and type 5 a float rate.
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackTransportMisc1MessageType, long>);
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackTransportMisc2MessageType, float>);
static_assert(std::is_same_v<decltype(&R::GetRate), float (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetRate), void (R::*)(float)>);
static_assert(std::is_same_v<decltype(&R::GetCapabilities), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetCapabilities), void (R::*)(long)>);
// The request is passed as a non-const reference, so a const request or a temporary would not
// satisfy this signature.
static_assert(std::is_constructible_v<R, Q&>);
static_assert(std::is_same_v<decltype(&T::GetStatus), long (T::*)() const>);
static_assert(std::is_same_v<decltype(&T::GetPosition), long (T::*)() const>);
static_assert(std::is_same_v<decltype(&T::GetRate), float (T::*)() const>);
static_assert(std::is_same_v<decltype(&T::GetCookie), long (T::*)() const>);
static_assert(std::is_constructible_v<T, T::CTarselMessageFoundPlaybackTransportNotifyMessageType, long>);
static_assert(std::is_same_v<decltype(&P::GetProgress), long (P::*)() const>);
static_assert(std::is_same_v<decltype(&P::GetCookie), long (P::*)() const>);
static_assert(std::is_constructible_v<P, P::CTarselMessageFoundPlaybackTransportProgressNotifyMessageType, long, long>);
static_assert(std::is_same_v<decltype(&W::GetURL), std::wstring (W::*)() const>);
static_assert(std::is_same_v<decltype(&W::GetCookie), long (W::*)() const>);
static_assert(
    std::is_constructible_v<W, W::CTarselMessageFoundPlaybackWebNavigationNotifyMessageType, std::wstring, long>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<R>, Q> && std::is_base_of_v<Tarsel::CTarselMessageTypes, Q>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, R> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, R>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, T> && std::is_base_of_v<Tarsel::CTarselMessageTypes, T>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, P> && std::is_base_of_v<Tarsel::CTarselMessageTypes, P>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, W> && std::is_base_of_v<Tarsel::CTarselMessageTypes, W>);
// Types 4 and 5 carry a value and the other six do not; the enumerators are split over the three
// constructor enums accordingly.
static_assert(Q::Type1 == 1 && Q::Type2 == 2 && Q::Type3 == 3 && Q::Type6 == 6 && Q::Type7 == 7 && Q::Type8 == 8 &&
              Q::Type4 == 4 && Q::Type5 == 5);
static_assert(T::Type1 == 1 && T::Type2 == 2 && T::Type3 == 3 && T::Type4 == 4);
static_assert(P::Type1 == 1 && W::Type1 == 1);

TEST(FoundPlaybackTransport, Identity)
{
    // A name and an identifier are checked together for each class, so two classes that swapped
    // identifiers would both fail.
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackTransport", "{6943349C-104B-434B-8AFF-DE5B15CA749D}", ReadId<Q>},
        {"CTarselMessageFoundPlaybackTransportResult", "{E09C7219-014D-4A4E-8B92-34DCFF44B763}", ReadId<R>},
        {"CTarselMessageFoundPlaybackTransportNotify", "{DFF17D2F-32A9-4936-9732-61F3A1077259}", ReadId<T>},
        {"CTarselMessageFoundPlaybackTransportProgressNotify", "{64B6933A-5076-4AA2-9282-6F8DD3B2494F}", ReadId<P>},
        {"CTarselMessageFoundPlaybackWebNavigationNotify", "{D7B63CAD-0C96-4231-A06F-096B63E5C777}", ReadId<W>},
    });
}

// Each getter belongs to a single type: the position to type 4 and the rate to type 5.
const std::vector<Accessor<Q>> kRequestAccessors{
    {"Unable to get SeekPos.", [](Q& m) { m.GetSeekPos(); }},
    {"Unable to get Rate.", [](Q& m) { m.GetRate(); }},
};

// Makes a request from a bare number through the constructor that takes a type alone. It also
// reaches 9 and 0, which have no enumerator, without building a valid message first and retyping
// it.
template <long N> Q CommandOfType() { return Q(static_cast<Q::CTarselMessageFoundPlaybackTransportMessageType>(N)); }

TEST(FoundPlaybackTransport, Request)
{
    const char tag[] = "FoundPlaybackTransport";
    // The position is under key 10 and the rate under key 11. The rate 1.5 is exact in both float
    // and double, so the float in the bag and the double in the script can be compared without a
    // tolerance.
    const Case<Q> cases[] = {
        {.name = "type 1", .make = CommandOfType<1>, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 2", .make = CommandOfType<2>, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 3", .make = CommandOfType<3>, .bag = {Long(0, 3)}, .script = Constructed(tag, {3})},
        {.name = "type 6", .make = CommandOfType<6>, .bag = {Long(0, 6)}, .script = Constructed(tag, {6})},
        {.name = "type 7", .make = CommandOfType<7>, .bag = {Long(0, 7)}, .script = Constructed(tag, {7})},
        {.name = "type 8", .make = CommandOfType<8>, .bag = {Long(0, 8)}, .script = Constructed(tag, {8})},
        {.name = "type 4, a seek position",
         .make = [] { return Q(Q::Type4, 123456); },
         .bag = {Long(0, 4), Long(10, 123456)},
         .script = Constructed(tag, {4, 123456}),
         .argumentNames = {"SeekPos"},
         .carries = {"SeekPos"}},
        {.name = "type 5, a rate",
         .make = [] { return Q(Q::Type5, 1.5f); },
         .bag = {Long(0, 5), Float(11, 1.5f)},
         .script = Constructed(tag, {5, 1.5}),
         .argumentNames = {"Rate"},
         .carries = {"Rate"}},
        {.name = "type 9", .make = CommandOfType<9>, .bag = {Long(0, 9)}},
        {.name = "type 0", .make = CommandOfType<0>, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackTransport.cpp"});

    // A negative position comes back as it was given; the request neither clamps nor rejects it.
    EXPECT_EQ(Q(Q::Type4, -5).GetSeekPos(), -5);
    EXPECT_EQ(Q(Q::Type5, 0.5f).GetRate(), 0.5f);
    // Type 4 has a position but no rate, so asking for the rate throws.
    Q seek(Q::Type4, 1);
    EXPECT_THROW(([&] { seek.GetRate(); })(), CTarselException);
}

TEST(FoundPlaybackTransport, RequestRateFromScriptIsNarrowed)
{
    Q q;
    // Script numbers are doubles, and 0.1 has no exact binary form. Narrowing it gives the same
    // float as 0.1f, so the comparison holds; against the double 0.1 it would fail, as the widened
    // float is about 0.1000000015.
    FromScript(q, Plain({{"msgType", 5}, {"Rate", 0.1}}));
    EXPECT_EQ(q.GetType(), 5);
    EXPECT_EQ(q.GetRate(), 0.1f);
}

// Capabilities have no row here because their accessors work for every type tried, even -1.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get Rate.", [](R& r) { r.GetRate(); }},
    {"Unable to set Rate.", [](R& r) { r.SetRate(1.0f); }},
};

TEST(FoundPlaybackTransport, Result)
{
    const char tag[] = "FoundPlaybackTransportResultByType";
    // The rate sits under key 10 in the result but under key 11 in the request, and it belongs to
    // type 6 instead of type 5. A type 5 answer therefore has the head alone, even though its
    // request carried a rate.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1, 0, "ok"); },
         .bag = ResultBag(1, 0, "ok"),
         .script = ResultObject(tag, 1, 0, "ok")},
        {.name = "type 3",
         .make = [] { return ResultOfType<R>(3); },
         .bag = ResultBag(3, 0, ""),
         .script = ResultObject(tag, 3, 0, "")},
        {.name = "type 4",
         .make = [] { return AnswerTo<R, Q>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(tag, 4, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<R>(5, E_FAIL, "no"); },
         .bag = ResultBag(5, E_FAIL, "no"),
         .script = ResultObject(tag, 5, E_FAIL, "no")},
        {.name = "type 7",
         .make = [] { return ResultOfType<R>(7); },
         .bag = ResultBag(7, 0, ""),
         .script = ResultObject(tag, 7, 0, "")},
        {.name = "type 8",
         .make = [] { return ResultOfType<R>(8); },
         .bag = ResultBag(8, 0, ""),
         .script = ResultObject(tag, 8, 0, "")},
        {.name = "type 6, a rate",
         .make =
             [] {
                 // Setting the rate needs type 6 first. The value is then expected as a float
                 // under key 10 and as the double 1.5 in the script object.
                 R r = ResultOfType<R>(6);
                 r.SetRate(1.5f);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Float(10, 1.5f)}),
         .script = ResultObject(tag, 6, 0, "", {{"Rate", 1.5}}),
         .carries = {"Rate"}},
        {.name = "type 9", .make = [] { return ResultOfType<R>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackTransport.cpp"});

    R three = ResultOfType<R>(3);
    EXPECT_THROW(([&] { three.GetRate(); })(), CTarselException);
    R six = ResultOfType<R>(6);
    // A negative rate is stored unchanged, sign included.
    six.SetRate(-2.0f);
    EXPECT_EQ(six.GetRate(), -2.0f);
}

TEST(FoundPlaybackTransport, CapabilitiesTravelOnlyByCopy)
{
    // Type 6 is used because its rate does travel, so the same object shows a field that is
    // transferred beside one that is not.
    R r = ResultOfType<R>(6);
    r.SetRate(1.0f);
    r.SetCapabilities(7);
    EXPECT_EQ(r.GetCapabilities(), 7);

    // CopyTo hands back a new object through a base pointer, and the caller has to release it. The
    // unique_ptr takes it over at once, so a failing check below cannot leak it.
    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    std::unique_ptr<R> copy(static_cast<R*>(raw));
    EXPECT_EQ(copy->GetCapabilities(), 7);
    EXPECT_EQ(R(r).GetCapabilities(), 7);
    // Assignment is a third way to copy, next to CopyTo and the copy constructor. A new field must
    // be covered by all of them, or it is lost on one path without a sign.
    R assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetCapabilities(), 7);

    // The value 7 appears in neither form: the bag ends with the rate under key 10 and the script
    // object names the rate alone.
    EXPECT_EQ(BagOf(r), ResultBag(6, 0, "", {Float(10, 1.0f)}));
    EXPECT_EQ(ToScript(r, kConstructors),
              ResultObject("FoundPlaybackTransportResultByType", 6, 0, "", {{"Rate", 1.0}}));

    // Neither reading leaves a mark on it, even when the source names it.
    OwnedBag bag;
    // Head and rate are complete, so the read succeeds; key 11 is an extra entry that must be left
    // unread.
    bag.info.AddLongValue(0, 6);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    bag.info.AddFloatValue(10, 2.0f);
    bag.info.AddLongValue(11, 99);
    R back;
    // Starting from 3 separates the possible mistakes: 99 would mean the source was read and 0
    // that the field was reset. After both readings it is still 3, while the rate has moved on to
    // 2.5.
    back.SetCapabilities(3);
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetCapabilities(), 3);
    FromScript(back, Plain({{"msgType", 6}, {"Result", 0}, {"ResultString", ""}, {"Rate", 2.5}, {"Capabilities", 99}}));
    EXPECT_EQ(back.GetCapabilities(), 3);
    EXPECT_EQ(back.GetRate(), 2.5f);
    // Whatever the type.
    R other = ResultOfType<R>(-1);
    other.SetCapabilities(-8);
    EXPECT_EQ(other.GetCapabilities(), -8);
}

TEST(FoundPlaybackTransport, TransportNotify)
{
    const char tag[] = "FoundPlaybackTransportNotify";
    // The cookie is the one field that travels, under key 13. Zero and -1 are ordinary cookies and
    // are written like 10 or 44, and even a default notice writes its zero.
    const Case<T> cases[] = {
        {.name = "type 1",
         .make = [] { return T(T::Type1, 10); },
         .bag = {Long(0, 1), Long(13, 10)},
         .script = Constructed(tag, {1, 10}),
         .argumentNames = {"Cookie"}},
        {.name = "type 2",
         .make = [] { return T(T::Type2, -1); },
         .bag = {Long(0, 2), Long(13, -1)},
         .script = Constructed(tag, {2, -1}),
         .argumentNames = {"Cookie"}},
        {.name = "type 3",
         .make = [] { return T(T::Type3, 0); },
         .bag = {Long(0, 3), Long(13, 0)},
         .script = Constructed(tag, {3, 0}),
         .argumentNames = {"Cookie"}},
        {.name = "type 4",
         .make = [] { return T(T::Type4, 44); },
         .bag = {Long(0, 4), Long(13, 44)},
         .script = Constructed(tag, {4, 44}),
         .argumentNames = {"Cookie"}},
        // The bag carries the cookie whatever the type; the script side does not.
        {.name = "type 7", .make = [] { return Retyped(T(T::Type1, 70), 7); }, .bag = {Long(0, 7), Long(13, 70)}},
        {.name = "type 0", .make = [] { return Retyped(T(T::Type1, 5), 0); }, .bag = {Long(0, 0), Long(13, 5)}},
        {.name = "default", .make = [] { return T(); }, .bag = {Long(0, -1), Long(13, 0)}},
    };
    // No accessor table is passed, as the getters of this notice do not refuse a type.
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundPlaybackTransport, TransportNotifyCopyOnlyFieldsHaveDefinedValues)
{
    // Nothing sets status, position or rate; they read zero, and copies carry them.
    for (const T& n : {T(), T(T::Type2, 9)}) {
        EXPECT_EQ(n.GetStatus(), 0);
        EXPECT_EQ(n.GetPosition(), 0);
        EXPECT_EQ(n.GetRate(), 0.0f);
        Tarsel::CTarselMessage* raw = nullptr;
        n.CopyTo(&raw);
        // Takes ownership of the copy, so it is released at the end of each pass.
        std::unique_ptr<T> copy(static_cast<T*>(raw));
        EXPECT_EQ(copy->GetType(), n.GetType());
        EXPECT_EQ(copy->GetCookie(), n.GetCookie());
        EXPECT_EQ(copy->GetStatus(), 0);
        EXPECT_EQ(copy->GetPosition(), 0);
        EXPECT_EQ(copy->GetRate(), 0.0f);
    }
}

TEST(FoundPlaybackTransport, NoticeBagReadStopsAtAMissingField)
{
    {
        // Reading a bag does not test the type: an undeclared 7 is accepted with S_OK and the
        // cookie 31 is taken.
        OwnedBag bag;
        bag.info.AddLongValue(0, 7);
        bag.info.AddLongValue(13, 31);
        T n;
        EXPECT_EQ(n.SetMessageInfo(bag.info), S_OK);
        EXPECT_EQ(n.GetType(), 7);
        EXPECT_EQ(n.GetCookie(), 31);
    }
    {
        // With key 13 absent the read fails, but the type has already moved from 1 to 2. The
        // cookie keeps the 5 from the constructor.
        OwnedBag bag;
        bag.info.AddLongValue(0, 2);
        T n(T::Type1, 5);
        EXPECT_EQ(n.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(n.GetType(), 2);
        EXPECT_EQ(n.GetCookie(), 5);
    }
    {
        // Key 11 is present with 8, yet the cookie stays 2 because the read ends at the missing
        // key 10. The order of reading thus decides what survives a failure.
        OwnedBag bag;
        bag.info.AddLongValue(0, 3);
        bag.info.AddLongValue(11, 8);
        P n(P::Type1, 1, 2);
        EXPECT_EQ(n.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(n.GetType(), 3);
        EXPECT_EQ(n.GetProgress(), 1);
        EXPECT_EQ(n.GetCookie(), 2) << "key 11 is read only after key 10";
    }
    {
        // The failure comes one field later here: the new URL has replaced the old one before the
        // cookie is missed. The notice then pairs a new URL with an old cookie, so its content
        // should not be used after E_FAIL.
        OwnedBag bag;
        bag.info.AddLongValue(0, 1);
        bag.info.AddWStringValue(10, L"http://x/");
        W n(W::Type1, L"old", 2);
        EXPECT_EQ(n.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(n.GetURL(), L"http://x/");
        EXPECT_EQ(n.GetCookie(), 2);
    }
}

TEST(FoundPlaybackTransport, ProgressNotify)
{
    const char tag[] = "FoundPlaybackTransportProgressNotify";
    // Progress is under key 10 and the cookie under 11, and both are written for types 2 and 0 as
    // well. Those rows have no script form, because that side knows type 1 alone.
    const Case<P> cases[] = {
        {.name = "type 1",
         .make = [] { return P(P::Type1, 50, 9); },
         .bag = {Long(0, 1), Long(10, 50), Long(11, 9)},
         .script = Constructed(tag, {1, 50, 9}),
         .argumentNames = {"Progress", "Cookie"}},
        {.name = "type 2",
         .make = [] { return Retyped(P(P::Type1, 60, 8), 2); },
         .bag = {Long(0, 2), Long(10, 60), Long(11, 8)}},
        {.name = "type 0",
         .make = [] { return Retyped(P(P::Type1, 1, 2), 0); },
         .bag = {Long(0, 0), Long(10, 1), Long(11, 2)}},
        {.name = "default", .make = [] { return P(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // Both getters still answer after retyping, which matches the bag row for type 2 above.
    const P p = Retyped(P(P::Type1, 60, 8), 2);
    EXPECT_EQ(p.GetProgress(), 60);
    EXPECT_EQ(p.GetCookie(), 8);
    // A script object of type 2 gives the type alone.
    P q(P::Type1, 1, 2);
    // The values 5 and 6 are passed over and the old 1 and 2 remain, whereas a bag of type 2 with
    // the same fields would have replaced them.
    FromScript(q, Plain({{"msgType", 2}, {"Progress", 5}, {"Cookie", 6}}));
    EXPECT_EQ(q.GetType(), 2);
    EXPECT_EQ(q.GetProgress(), 1);
    EXPECT_EQ(q.GetCookie(), 2);
}

TEST(FoundPlaybackTransport, WebNavigationNotify)
{
    const char tag[] = "FoundPlaybackWebNavigationNotify";
    // An empty URL is still written as empty text under key 10, also by a default notice. Leaving
    // it out would make the reader fail with E_FAIL, since an absent key ends the read.
    const Case<W> cases[] = {
        {.name = "type 1, a URL beyond ASCII",
         .make = [] { return W(W::Type1, L"http://b\u00fccher.example/\u266b", 4); },
         .bag = {Long(0, 1), Text(10, "http://b\u00fccher.example/\u266b"), Long(11, 4)},
         .script = Constructed(tag, {1, "http://b\u00fccher.example/\u266b", 4}),
         .argumentNames = {"URL", "Cookie"}},
        {.name = "type 1, an empty URL",
         .make = [] { return W(W::Type1, L"", 0); },
         .bag = {Long(0, 1), Text(10, ""), Long(11, 0)},
         .script = Constructed(tag, {1, "", 0}),
         .argumentNames = {"URL", "Cookie"}},
        {.name = "type 2",
         .make = [] { return Retyped(W(W::Type1, L"u", 3), 2); },
         .bag = {Long(0, 2), Text(10, "u"), Long(11, 3)}},
        {.name = "default", .make = [] { return W(); }, .bag = {Long(0, -1), Text(10, ""), Long(11, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    W w;
    // The notice starts out with the default type, and the object's msgType of 1 is what lets the
    // URL and the cookie be read. The accented letters must arrive as the same characters in the
    // wide string.
    FromScript(w, Plain({{"msgType", 1}, {"URL", "http://\u00e9t\u00e9/"}, {"Cookie", 12}}));
    EXPECT_EQ(w.GetURL(), L"http://\u00e9t\u00e9/");
    EXPECT_EQ(w.GetCookie(), 12);
}

}  // namespace
