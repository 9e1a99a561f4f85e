// Jukebox-adapter messages: fixed identities, a version of their own, records in
// the bag column by column from key 100, a strict chain of entries, no copies.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetMelodeckAdapterContent.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseOperateMelodeckContentListSession.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Content = CTarselMessageFoundDatabaseGetMelodeckAdapterContent;
using ContentResult = CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult;
using Session = CTarselMessageFoundDatabaseOperateMelodeckContentListSession;
using SessionResult = CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult;

// Signatures as declared.
static_assert(std::is_same_v<decltype(&Content::GetContentList), const std::vector<long>& (Content::*)() const>);
// The getter returns enum values, whereas the bag carries plain longs under key 101. The next
// check fixes the underlying type as long, so a code keeps its value in the conversion.
static_assert(std::is_same_v<decltype(&Content::GetPropertyList),
                             const std::vector<Tarsel::_EDbContentProperty>& (Content::*)() const>);
static_assert(std::is_same_v<std::underlying_type_t<Tarsel::_EDbContentProperty>, long>);
static_assert(std::is_same_v<decltype(&ContentResult::GetContentInfo),
                             const std::vector<_SContentInfo>& (ContentResult::*)() const>);
static_assert(std::is_same_v<decltype(&ContentResult::SetContentInfo),
                             void (ContentResult::*)(const std::vector<_SContentInfo>&)>);
// A content result cannot exist without a request: its constructor takes one and starts with that
// request's type. This is why the tests below create a request first, even where its contents play
// no part.
static_assert(!std::is_default_constructible_v<ContentResult>);
static_assert(std::is_same_v<decltype(&Session::GetViewId), long (Session::*)() const>);
static_assert(std::is_same_v<decltype(&Session::GetCollectionId), long (Session::*)() const>);
// The read count is unsigned, unlike the other numbers of the session request; SessionRequestBag
// shows what that does to a negative argument.
static_assert(std::is_same_v<decltype(&Session::GetReadCount), unsigned long (Session::*)() const>);
static_assert(std::is_same_v<decltype(&Session::GetCondition),
                             const std::vector<_SMelodeckContentCondition>& (Session::*)() const>);
static_assert(std::is_same_v<decltype(&SessionResult::GetTotalCount), long (SessionResult::*)() const>);
static_assert(std::is_same_v<decltype(&SessionResult::SetTotalCount), void (SessionResult::*)(long)>);
static_assert(
    std::is_same_v<decltype(&SessionResult::GetState), SessionResult::ESessionState (SessionResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&SessionResult::SetState), void (SessionResult::*)(SessionResult::ESessionState)>);
// The state travels as a long under key 101 of the session result, so the enum has to be based on
// long as well.
static_assert(std::is_same_v<std::underlying_type_t<SessionResult::ESessionState>, long>);
static_assert(
    std::is_same_v<decltype(&SessionResult::GetContentList), const std::vector<long>& (SessionResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&SessionResult::SetContentList), void (SessionResult::*)(const std::vector<long>&)>);
static_assert(!std::is_default_constructible_v<SessionResult>);

// Turns a plain number into a property code, so the tests can use values such as 3 and 5 without
// relying on named enumerators.
Tarsel::_EDbContentProperty Property(long v) { return static_cast<Tarsel::_EDbContentProperty>(v); }

// Fills the thirteen columns so that no two in a row agree. A number column k holds n + k - 1 and
// a text column k holds the text followed by k: Row(20, L"b") has 25 in column 6 and b7 in column
// 7. Columns that are swapped or shifted on the way through a bag therefore show up in a
// comparison.
_SContentInfo Row(long n, const std::wstring& text)
{
    return {n,
            text + L"2",
            text + L"3",
            text + L"4",
            text + L"5",
            n + 5,
            text + L"7",
            text + L"8",
            n + 8,
            n + 9,
            n + 10,
            n + 11,
            text + L"13"};
}

// Writes a message into a fresh bag and returns the entries for comparison. The name is filled
// beforehand because these messages do not report their class name, unlike the update request,
// whose GetMessageInfo sets it.
std::vector<BagEntry> BagOf(const Tarsel::CTarselMessage& m)
{
    OwnedBag bag;
    std::string name = "kept";
    EXPECT_EQ(m.GetMessageInfo(bag.info, name), S_OK);
    EXPECT_EQ(name, "kept") << "GetMessageInfo leaves the name as the caller passed it";
    return Entries(bag.info);
}

// Gives a session a type for which there is no constructor, or one without its other values, by
// reading a bag that holds nothing but key 0. For type 2 that read ends in E_FAIL because the view
// is missing, but the type has been stored by then. The return value is ignored for this reason.
Session SessionOfType(long type)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, type);
    Session m;
    m.SetMessageInfo(bag.info);
    return m;
}

TEST(MelodeckAdapterMessages, IdentityAndVersion)
{
    // Their version starts at 1.
    ExpectIdentities(
        {
            {"CTarselMessageFoundDatabaseGetMelodeckAdapterContent",
             "{CE9E4138-05D5-46BD-A0AE-5A51DDB35142}",
             ReadId<Content>},
            {"CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult",
             "{E476ADF3-151B-47DF-AB01-4E9E53BAED34}",
             [] {
                 // The results have no default constructor, so ReadId<T> is replaced by a lambda
                 // that builds a request first and then the result from it.
                 Content request;
                 ContentResult result(request);
                 return IdOf(result);
             }},
            {"CTarselMessageFoundOperateMelodeckContentListSession",
             "{962EBDBD-1A95-4DBE-8EE4-8CF952CCE332}",
             ReadId<Session>},
            {"CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult",
             "{8256020B-C1F7-42E0-8313-352F391E97DF}",
             [] {
                 Session request;
                 SessionResult result(request);
                 return IdOf(result);
             }},
        },
        1);
    // The four messages stay alive beyond the loop, because the copy check at the end relies on
    // the version the loop gives to the content request.
    Content content;
    ContentResult contentResult(content);
    Session session;
    SessionResult sessionResult(session);
    // The casts to the base class give the braced list one element type, and the calls then go
    // through the common interface.
    for (Tarsel::CTarselMessage* message : {static_cast<Tarsel::CTarselMessage*>(&content),
                                            static_cast<Tarsel::CTarselMessage*>(&contentResult),
                                            static_cast<Tarsel::CTarselMessage*>(&session),
                                            static_cast<Tarsel::CTarselMessage*>(&sessionResult)}) {
        long version = 0;
        // The value 7 differs from the starting version 1, so the getter can return it only if the
        // setter stored it for this object.
        EXPECT_EQ(message->SetMessageVersion(7), S_OK);
        EXPECT_EQ(message->GetMessageVersion(version), S_OK);
        EXPECT_EQ(version, 7);
    }
    // Every constructor starts at 1; copies carry the version.
    for (long v : {[] {
                       // Each lambda is called on the spot and builds its message with one of the
                       // typed constructors, so the loop runs over four version numbers. A
                       // constructor that left the version unset would show up here, while
                       // ExpectIdentities above covers default-built requests.
                       long x;
                       Content(Content::Type1, {1}, {}).GetMessageVersion(x);
                       return x;
                   }(),
                   [] {
                       long x;
                       Session(Session::Type1, 1, 2, {}).GetMessageVersion(x);
                       return x;
                   }(),
                   [] {
                       long x;
                       Session(Session::Type2, 1, 2).GetMessageVersion(x);
                       return x;
                   }(),
                   [] {
                       long x;
                       Session(Session::Type3, 1).GetMessageVersion(x);
                       return x;
                   }()})
        EXPECT_EQ(v, 1);
    // The loop left version 7 in the source. Reading 7 from the copy proves that the copy
    // constructor takes the version along instead of starting again at 1.
    Content copy(content);
    long version = 0;
    copy.GetMessageVersion(version);
    EXPECT_EQ(version, 7);
}

TEST(MelodeckAdapterMessages, CopyToDoesNothing)
{
    Content content;
    ContentResult contentResult(content);
    Session session;
    SessionResult sessionResult(session);
    for (const Tarsel::CTarselMessage* m :
         std::initializer_list<const Tarsel::CTarselMessage*>{&content, &contentResult, &session, &sessionResult}) {
        // Each message is tried with a null result pointer, a filled one and a null argument.
        // Starting from null shows that no copy is created.
        Tarsel::CTarselMessage* out = nullptr;
        m->CopyTo(&out);
        EXPECT_EQ(out, nullptr);
        // A pointer that is already set must stay as it is; one that CopyTo cleared or redirected
        // would no longer equal &content.
        Tarsel::CTarselMessage* mine = &content;
        m->CopyTo(&mine);
        EXPECT_EQ(mine, &content);
        // A null argument has to be tolerated: CopyTo must return without writing through it.
        m->CopyTo(nullptr);
    }
}

TEST(MelodeckAdapterMessages, ContentRequestBag)
{
    // This local struct hides the driver's Case template and has no script fields, as these
    // messages are checked through their bags. The make member is a plain function pointer, so the
    // lambdas below must not capture anything.
    struct Case {
        const char* name;
        Content (*make)();
        std::vector<BagEntry> bag;
    } cases[] = {
        {"type 1",
         [] {
             return Content(Content::Type1, {11, 12}, {Property(3), Property(5)});
         },
         {Long(0, 1), Vector(100, VT_I4, {11, 12}), Vector(101, VT_I4, {3, 5})}},
        {"type 1, empty lists",
         [] { return Content(Content::Type1, {}, {}); },
         {Long(0, 1), Vector(100, VT_EMPTY, {}), Vector(101, VT_EMPTY, {})}},
        {"default", [] { return Content(); }, {Long(0, -1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BagOf(c.make()), c.bag);
    }

    // The typed constructor fills the codes only; a receiver gets both forms.
    Content sender(Content::Type1, {11, 12}, {Property(3), Property(5)});
    // On the sending side the typed property list stays empty although the codes 3 and 5 are
    // stored and will be written. Code that needs the typed list has to work on a message that was
    // read from a bag.
    EXPECT_TRUE(sender.GetPropertyList().empty());
    EXPECT_EQ(sender.GetContentList(), (std::vector<long>{11, 12}));
    OwnedBag bag;
    std::string name;
    sender.GetMessageInfo(bag.info, name);
    Content receiver;
    EXPECT_EQ(receiver.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(receiver.GetType(), 1);
    EXPECT_EQ(receiver.GetContentList(), (std::vector<long>{11, 12}));
    // Reading key 101 fills the codes and then the typed list from them, so both forms are
    // available on the receiving side.
    EXPECT_EQ(receiver.GetPropertyList(), (std::vector<Tarsel::_EDbContentProperty>{Property(3), Property(5)}));
    // The bag appends; the typed list follows all the codes without repeating any.
    EXPECT_EQ(receiver.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(receiver.GetContentList(), (std::vector<long>{11, 12, 11, 12}));
    // After the second read there are four codes and four typed values. Converting all the codes
    // again without clearing the list first would give six: two from the first read and four from
    // the second.
    EXPECT_EQ(receiver.GetPropertyList(),
              (std::vector<Tarsel::_EDbContentProperty>{Property(3), Property(5), Property(3), Property(5)}));
    // Sending the receiver on writes its codes, so what it gathered over two reads leaves as one
    // doubled list under each key.
    EXPECT_EQ(
        BagOf(receiver),
        (std::vector<BagEntry>{Long(0, 1), Vector(100, VT_I4, {11, 12, 11, 12}), Vector(101, VT_I4, {3, 5, 3, 5})}));
}

// Builds the expected entries 100 to 112 from records by turning rows into columns. The key is 99
// plus the column number, so column 6 is found under key 105. The tests that use it rely on the
// literal list in ContentResultBagAndRecords to confirm this layout.
std::vector<BagEntry> ContentColumns(const std::vector<_SContentInfo>& rows)
{
    // The pointer to member selects the column, so one lambda serves every number column and the
    // next one every text column.
    auto longs = [&](long _SContentInfo::*column) {
        std::vector<Host::Value> v;
        for (const auto& r : rows) v.push_back(r.*column);
        return v;
    };
    auto texts = [&](std::wstring _SContentInfo::*column) {
        std::vector<Host::Value> v;
        // Each wide character is narrowed on its own, which is correct for ASCII. The rows passed
        // in use plain letters and digits; other text would need a real conversion to match the
        // bag.
        for (const auto& r : rows) v.push_back(std::string((r.*column).begin(), (r.*column).end()));
        return v;
    };
    // Without rows a column has no elements, and the bag marks an empty vector as VT_EMPTY
    // whatever its element type would have been.
    const VARTYPE l = rows.empty() ? VARTYPE(VT_EMPTY) : VARTYPE(VT_I4);
    const VARTYPE s = rows.empty() ? VARTYPE(VT_EMPTY) : VARTYPE(VT_BSTR);
    return {Vector(100, l, longs(&_SContentInfo::Column1)),
            Vector(101, s, texts(&_SContentInfo::Column2)),
            Vector(102, s, texts(&_SContentInfo::Column3)),
            Vector(103, s, texts(&_SContentInfo::Column4)),
            Vector(104, s, texts(&_SContentInfo::Column5)),
            Vector(105, l, longs(&_SContentInfo::Column6)),
            Vector(106, s, texts(&_SContentInfo::Column7)),
            Vector(107, s, texts(&_SContentInfo::Column8)),
            Vector(108, l, longs(&_SContentInfo::Column9)),
            Vector(109, l, longs(&_SContentInfo::Column10)),
            Vector(110, l, longs(&_SContentInfo::Column11)),
            Vector(111, l, longs(&_SContentInfo::Column12)),
            Vector(112, s, texts(&_SContentInfo::Column13))};
}

// Compares two records on all thirteen columns. A column added to the record must be added here
// too, or a difference in it would go unnoticed.
bool Same(const _SContentInfo& a, const _SContentInfo& b)
{
    return a.Column1 == b.Column1 && a.Column2 == b.Column2 && a.Column3 == b.Column3 && a.Column4 == b.Column4 &&
           a.Column5 == b.Column5 && a.Column6 == b.Column6 && a.Column7 == b.Column7 && a.Column8 == b.Column8 &&
           a.Column9 == b.Column9 && a.Column10 == b.Column10 && a.Column11 == b.Column11 && a.Column12 == b.Column12 &&
           a.Column13 == b.Column13;
}

TEST(MelodeckAdapterMessages, ContentResultBagAndRecords)
{
    // The result takes type 1 from this request and needs it, because the columns are written for
    // that type. The ids 1 and 2 do not appear in the result.
    Content request(Content::Type1, {1, 2}, {});
    ContentResult result(request);
    result.SetResultString("ok");
    const std::vector<_SContentInfo> rows{Row(1, L"a"), Row(20, L"b")};
    result.SetContentInfo(rows);

    // Keys 0, 1, 2, then the thirteen columns; key 100 is column 1, 112 column 13.
    std::vector<BagEntry> expected = ResultBag(1, 0, "ok");
    // The values are spelled out instead of being taken from ContentColumns, so that a mistake in
    // the helper cannot confirm itself. Two rows make two values in each column: Row(1, L"a") and
    // Row(20, L"b") give 1 and 20 here, and 6 and 25 under key 105.
    expected.push_back(Vector(100, VT_I4, {1, 20}));
    expected.push_back(Vector(101, VT_BSTR, {"a2", "b2"}));
    expected.push_back(Vector(102, VT_BSTR, {"a3", "b3"}));
    expected.push_back(Vector(103, VT_BSTR, {"a4", "b4"}));
    expected.push_back(Vector(104, VT_BSTR, {"a5", "b5"}));
    expected.push_back(Vector(105, VT_I4, {6, 25}));
    expected.push_back(Vector(106, VT_BSTR, {"a7", "b7"}));
    expected.push_back(Vector(107, VT_BSTR, {"a8", "b8"}));
    expected.push_back(Vector(108, VT_I4, {9, 28}));
    expected.push_back(Vector(109, VT_I4, {10, 29}));
    expected.push_back(Vector(110, VT_I4, {11, 30}));
    expected.push_back(Vector(111, VT_I4, {12, 31}));
    expected.push_back(Vector(112, VT_BSTR, {"a13", "b13"}));
    EXPECT_EQ(BagOf(result), expected);

    // A receiver rebuilds the records from the columns.
    OwnedBag bag;
    std::string name;
    result.GetMessageInfo(bag.info, name);
    Content other;
    // The receiver is built from a default request and so starts with type -1. Type 1 has to come
    // out of the bag before the columns are read.
    ContentResult back(other);
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    ASSERT_EQ(back.GetContentInfo().size(), 2u);
    EXPECT_TRUE(Same(back.GetContentInfo()[0], rows[0]));
    EXPECT_TRUE(Same(back.GetContentInfo()[1], rows[1]));
    EXPECT_EQ(back.GetResultString(), "ok");

    // A second read appends to the columns, and the records follow them: four, not six.
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    ASSERT_EQ(back.GetContentInfo().size(), 4u);
    // Index 3 is the second row of the second read, so the new records stand behind the old ones
    // in their original order.
    EXPECT_TRUE(Same(back.GetContentInfo()[3], rows[1]));
    std::vector<BagEntry> twice = ResultBag(1, 0, "ok", ContentColumns({rows[0], rows[1], rows[0], rows[1]}));
    // The columns must have grown in step with the records. Writing them out again gives four
    // values under each key, in the order of the rows.
    EXPECT_EQ(BagOf(back), twice);

    // Other types carry the header alone; the default-typed result too.
    Content none;
    ContentResult empty(none);
    EXPECT_EQ(BagOf(empty), ResultBag(-1, 0, ""));
    OwnedBag typeTwo;
    typeTwo.info.AddLongValue(0, 2);
    typeTwo.info.AddLongValue(1, 0);
    typeTwo.info.AddStringValue(2, "");
    EXPECT_EQ(empty.SetMessageInfo(typeTwo.info), S_OK);
    // The records are set after the type has become 2. They are accepted, but the bag that follows
    // still holds no column, as writing them depends on the type.
    empty.SetContentInfo(rows);
    EXPECT_EQ(BagOf(empty), ResultBag(2, 0, ""));
}

TEST(MelodeckAdapterMessages, SetContentInfoReplacesRecordsAndColumns)
{
    Content request(Content::Type1, {}, {});
    ContentResult result(request);
    // The result keeps records for reading and columns for the bag, and a set has to replace both.
    // Checking GetContentInfo alone would miss columns that had been appended to, so the bag is
    // compared as well.
    result.SetContentInfo({Row(1, L"a")});
    result.SetContentInfo({Row(2, L"b")});
    ASSERT_EQ(result.GetContentInfo().size(), 1u);
    EXPECT_TRUE(Same(result.GetContentInfo()[0], Row(2, L"b")));
    EXPECT_EQ(BagOf(result), ResultBag(1, 0, "", ContentColumns({Row(2, L"b")})));
}

TEST(MelodeckAdapterMessages, UnequalContentColumnsFailWithoutARecord)
{
    Content request(Content::Type1, {}, {});
    ContentResult source(request);
    // Two rows make every column two values long, so a column with one value is clearly short.
    source.SetContentInfo({Row(1, L"a"), Row(2, L"b")});
    OwnedBag bag;
    std::string name;
    source.GetMessageInfo(bag.info, name);
    // A bag whose column 13 is one value short: key 112 is read from a second,
    // shorter entry placed before it.
    OwnedBag uneven;
    uneven.info.AddLongValue(0, 1);
    uneven.info.AddLongValue(1, 0);
    uneven.info.AddStringValue(2, "");
    // Key 112 goes in first with a single value. The full entry from the source is then left out
    // below, so this is the one entry for column 13.
    uneven.info.AddWStringVector(112, {L"only one"});
    for (const BagEntry& e : Entries(bag.info)) {
        // The header was added by hand above, and key 112 is already in place; copying either
        // again would put a key into the bag twice.
        if (e.key < 100 || e.key == 112) continue;
        // The type alone decides between numbers and text. This works because the source has rows:
        // an empty column would arrive as VT_EMPTY and end up in the text branch.
        if (e.vt == VT_I4) {
            std::vector<long> v;
            for (const auto& x : e.values) v.push_back(std::get<long>(x.v));
            uneven.info.AddLongVector(e.key, v);
        } else {
            std::vector<std::wstring> v;
            for (const auto& x : e.values) {
                const auto& s = std::get<std::string>(x.v);
                v.emplace_back(s.begin(), s.end());
            }
            uneven.info.AddWStringVector(e.key, v);
        }
    }
    ContentResult receiver(request);
    // The receiver starts with one record, so the test can tell a read that changes nothing from
    // one that clears the contents.
    receiver.SetContentInfo({Row(7, L"z")});
    // Twelve columns offer two values and the last just one, so no full set of records can be
    // built and the read returns E_FAIL.
    EXPECT_EQ(receiver.SetMessageInfo(uneven.info), E_FAIL);
    // Nothing appended: the earlier record, and columns that match it.
    ASSERT_EQ(receiver.GetContentInfo().size(), 1u);
    EXPECT_TRUE(Same(receiver.GetContentInfo()[0], Row(7, L"z")));
    // Comparing the bag shows that the columns were left alone too. Had the twelve good columns
    // been kept, keys 100 to 111 would hold three values each against one under key 112, and a
    // later write would send uneven columns.
    EXPECT_EQ(BagOf(receiver), ResultBag(1, 0, "", ContentColumns({Row(7, L"z")})));
}

TEST(MelodeckAdapterMessages, SessionRequestBag)
{
    // These two rows are used for the sender further down. The first table case repeats them in
    // full because its lambda cannot capture local variables.
    const _SMelodeckContentCondition a{1, 20, 3, L"Bach"};
    const _SMelodeckContentCondition b{2, 21, 4, L"gr\u00fcn"};
    struct Case {
        const char* name;
        Session (*make)();
        std::vector<BagEntry> bag;
    } cases[] = {
        {"type 1: view before collection, then the condition columns",
         [] {
             // The constructor takes the collection first and the view second, but the bag has
             // them the other way round: 4 becomes the collection under key 101 and 9 the view
             // under key 100. Both are plain longs, so the compiler would not notice a swap; the
             // two different numbers do.
             return Session(
                 Session::Type1,
                 4,
                 9,
                 {_SMelodeckContentCondition{1, 20, 3, L"Bach"}, _SMelodeckContentCondition{2, 21, 4, L"gr\u00fcn"}});
         },
         {Long(0, 1),
          Long(100, 9),
          Long(101, 4),
          Vector(103, VT_I4, {1, 2}),
          Vector(104, VT_I4, {20, 21}),
          Vector(105, VT_I4, {3, 4}),
          Vector(106, VT_BSTR, {"Bach", "gr\u00fcn"})}},
        {"type 2: the read count as an unsigned long",
         [] { return Session(Session::Type2, 9, 50); },
         {Long(0, 2), Long(100, 9), ULong(102, 50)}},
        {"type 3", [] { return Session(Session::Type3, 9); }, {Long(0, 3), Long(100, 9)}},
        {"default", [] { return Session(); }, {Long(0, -1)}},
        {"unknown type", [] { return SessionOfType(4); }, {Long(0, 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys that a type does not use are absent rather than empty: key 102 occurs for type 2
        // alone, and the condition columns 103 to 106 for type 1 alone.
        EXPECT_EQ(BagOf(c.make()), c.bag);
    }

    Session sender(Session::Type1, 4, 9, {a, b});
    EXPECT_TRUE(sender.GetCondition().empty());  // the rows travel as columns only
    EXPECT_EQ(sender.GetViewId(), 9);
    EXPECT_EQ(sender.GetCollectionId(), 4);
    // A type 1 session is given no read count, and the getter returns 0 for it.
    EXPECT_EQ(sender.GetReadCount(), 0u);
    OwnedBag bag;
    std::string name;
    sender.GetMessageInfo(bag.info, name);
    Session receiver;
    EXPECT_EQ(receiver.SetMessageInfo(bag.info), S_OK);
    // The receiver rebuilds the rows from the four columns, so unlike the sender it has a filled
    // condition list.
    ASSERT_EQ(receiver.GetCondition().size(), 2u);
    EXPECT_EQ(receiver.GetCondition()[1].PropertyId, 21);
    EXPECT_EQ(receiver.GetCondition()[1].PropertyValue, L"gr\u00fcn");
    EXPECT_EQ(receiver.SetMessageInfo(bag.info), S_OK);
    // Two rows from each read make four; building rows from all the columns again without clearing
    // would have given six.
    EXPECT_EQ(receiver.GetCondition().size(), 4u);  // follows the four column entries

    Session two(Session::Type2, 9, -1);  // the read count crosses as its bits
    // The argument -1 turns into the largest unsigned long. The expected constant has 64 bits, so
    // the check holds where long is 64 bits wide, and the second comparison below shows that the
    // bag does not shorten the value.
    EXPECT_EQ(two.GetReadCount(), 0xFFFFFFFFFFFFFFFFul);
    OwnedBag twoBag;
    two.GetMessageInfo(twoBag.info, name);
    Session twoBack;
    EXPECT_EQ(twoBack.SetMessageInfo(twoBag.info), S_OK);
    EXPECT_EQ(twoBack.GetReadCount(), 0xFFFFFFFFFFFFFFFFul);
}

TEST(MelodeckAdapterMessages, UnequalConditionColumnsFailWithoutARow)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(100, 9);
    bag.info.AddLongValue(101, 4);
    bag.info.AddLongVector(103, {1, 2, 3});
    // This column has two values where the other three have three. No row is built from the two
    // positions that would be complete.
    bag.info.AddLongVector(104, {20, 21});
    bag.info.AddLongVector(105, {3, 4, 5});
    bag.info.AddWStringVector(106, {L"a", L"b", L"c"});
    Session receiver;
    EXPECT_EQ(receiver.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_TRUE(receiver.GetCondition().empty());
    // The failure covers the rows but not the whole message. The type, view 9 and collection 4
    // were read before the columns and remain, while the four columns are left empty, including
    // the ones that had arrived complete.
    EXPECT_EQ(BagOf(receiver),
              (std::vector<BagEntry>{Long(0, 1),
                                     Long(100, 9),
                                     Long(101, 4),
                                     Vector(103, VT_EMPTY, {}),
                                     Vector(104, VT_EMPTY, {}),
                                     Vector(105, VT_EMPTY, {}),
                                     Vector(106, VT_EMPTY, {})}));
}

TEST(MelodeckAdapterMessages, SessionResultBag)
{
    // Fills every field whatever the type is, so the bags below show which fields a type writes
    // and not which ones happened to be set. The type comes in through the request.
    auto answer = [](long type) {
        Session request = SessionOfType(type);
        SessionResult r(request);
        r.SetResult(0);
        r.SetTotalCount(120);
        r.SetState(static_cast<SessionResult::ESessionState>(2));
        r.SetContentList({5, 6});
        return r;
    };
    // Type 1 writes the total count under key 100. Type 2 writes the state under 101 and the list
    // under 102 instead, and types 3 and -1 add nothing to the header.
    EXPECT_EQ(BagOf(answer(1)), ResultBag(1, 0, "", {Long(100, 120)}));
    EXPECT_EQ(BagOf(answer(2)), ResultBag(2, 0, "", {Long(101, 2), Vector(102, VT_I4, {5, 6})}));
    EXPECT_EQ(BagOf(answer(3)), ResultBag(3, 0, ""));
    EXPECT_EQ(BagOf(answer(-1)), ResultBag(-1, 0, ""));

    SessionResult source = answer(2);
    OwnedBag bag;
    std::string name;
    source.GetMessageInfo(bag.info, name);
    Session request;
    // Built from a default request, the receiver must take type 2 from the bag before it can read
    // the state and the list.
    SessionResult back(request);
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetState(), static_cast<SessionResult::ESessionState>(2));
    EXPECT_EQ(back.GetContentList(), (std::vector<long>{5, 6}));
    back.SetContentList({7});  // replaces
    EXPECT_EQ(back.GetContentList(), (std::vector<long>{7}));
}

TEST(MelodeckAdapterMessages, MissingHeaderKeysStopTheRead)
{
    OwnedBag empty;
    // The session has type 2 before the read, so the comparison below shows that a bag without key
    // 0 leaves the old type in place.
    Session session = SessionOfType(2);
    EXPECT_EQ(session.SetMessageInfo(empty.info), E_FAIL);
    EXPECT_EQ(session.GetType(), 2);
    Content content(Content::Type1, {}, {});
    EXPECT_EQ(content.SetMessageInfo(empty.info), E_FAIL);
    EXPECT_EQ(content.GetType(), 1);
    // The result inherits type 1 from the content request, whose own failed read has not changed
    // it. This is the type expected after the next failure.
    ContentResult contentResult(content);
    EXPECT_EQ(contentResult.SetMessageInfo(empty.info), E_FAIL);
    EXPECT_EQ(contentResult.GetType(), 1);
    SessionResult sessionResult(session);
    EXPECT_EQ(sessionResult.SetMessageInfo(empty.info), E_FAIL);

    // Key 0 alone: the results stop at key 1 with the type read.
    OwnedBag typeOnly;
    typeOnly.info.AddLongValue(0, 3);
    // The header of these results is strict: without key 1 the read ends in E_FAIL, whereas the
    // playlist result accepts a bag with key 0 alone. The type has been stored by then, so it
    // changes from 2 to 3 for the session result and from 1 to 3 for the content result.
    EXPECT_EQ(sessionResult.SetMessageInfo(typeOnly.info), E_FAIL);
    EXPECT_EQ(sessionResult.GetType(), 3);
    EXPECT_EQ(contentResult.SetMessageInfo(typeOnly.info), E_FAIL);
    EXPECT_EQ(contentResult.GetType(), 3);

    // A scalar that is missing stops the chain with E_FAIL.
    OwnedBag noView;
    noView.info.AddLongValue(0, 2);
    // A type 2 session needs the view under key 100 right after the type, so a bag with key 0
    // alone is not enough.
    EXPECT_EQ(session.SetMessageInfo(noView.info), E_FAIL);
}

// Each entry of the chain fails in turn: the failing entry's code comes back and
// the entries before it stay.
TEST(MelodeckAdapterMessages, StrictChainUnderFailingAllocations)
{
    struct Case {
        const char* name;
        const Tarsel::CTarselMessage* message;
        std::vector<long> keys;  // in order
    };
    // One filled message stands for each body layout, so that together the cases pass through
    // every key these messages write for types 1 and 2.
    Session one(Session::Type1, 4, 9, {_SMelodeckContentCondition{1, 2, 3, L"x"}});
    Session two(Session::Type2, 9, 3);
    Content content(Content::Type1, {1}, {Property(2)});
    ContentResult contentResult(content);
    contentResult.SetContentInfo({Row(1, L"a")});
    // Built from the type 2 session, this result writes keys 101 and 102 behind the header and has
    // no total count.
    SessionResult sessionResult(two);
    sessionResult.SetContentList({1});
    // The keys are listed in the order in which they are written. The comparison below depends on
    // that order, not just on the set of keys.
    const Case cases[] = {
        {"session type 1", &one, {0, 100, 101, 103, 104, 105, 106}},
        {"session type 2", &two, {0, 100, 102}},
        {"content type 1", &content, {0, 100, 101}},
        {"content result", &contentResult, {0, 1, 2, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
        {"session result type 2", &sessionResult, {0, 1, 2, 101, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the first allocation fail, then the second and so on, with no upper limit. The
        // loop ends once n is larger than the number of allocations a complete write needs,
        // because then nothing fails and S_OK comes back.
        for (long n = 1;; ++n) {
            // Each round needs a new bag; entries left from the round before would be counted as
            // written in this one.
            OwnedBag bag;
            std::string name;
            Platform::TaskMemory::FailAllocation(n);
            const long hr = c.message->GetMessageInfo(bag.info, name);
            // The reset comes directly after the call, so the forced failure applies to
            // GetMessageInfo and does not reach the code that inspects the bag.
            Platform::TaskMemory::FailAllocation(0);
            std::vector<long> written;
            for (const BagEntry& e : Entries(bag.info)) written.push_back(e.key);
            if (hr == S_OK) {
                // The round without a failure must have written every key in order. It also
                // confirms the list that the failing rounds are measured against.
                EXPECT_EQ(written, c.keys);
                break;
            }
            EXPECT_EQ(hr, E_OUTOFMEMORY);
            // This has to be an ASSERT: the std::equal call below takes no end for the second
            // range, so with more written entries than listed keys it would read past the end of
            // c.keys.
            ASSERT_LE(written.size(), c.keys.size());
            // What was written must be the beginning of the key list. For session type 2 with keys
            // 0, 100 and 102, a bag with 0 and 100 is accepted, but one with 0 and 102 would mean
            // that the chain went on after a failed entry.
            EXPECT_TRUE(std::equal(written.begin(), written.end(), c.keys.begin())) << "allocation " << n;
        }
    }
}

}  // namespace
