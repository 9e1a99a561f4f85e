// The class list against what the tests state of every class.
#include "MessageClassList.h"
#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TestDriver::GuidText;
using TestDriver::ParseGuid;

// Whether `text` at `at` is a GUID literal, "{8-4-4-4-12}" with its quotes.
bool IsGuidLiteral(std::string_view text, std::size_t at)
{
    constexpr std::string_view shape = "\"{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}\"";
    if (text.size() - at < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[at + i];
        if (shape[i] == 'X' ? !std::isxdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    return true;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source as the compiler reads it, for the search below: comments and the
// contents of raw string literals become spaces, so that neither can pass for
// code; other string and character literals stay as written.
std::string CodeOf(std::string_view text)
{
    std::string code(text);
    std::size_t i = 0;
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < code.size(); ++k)
            if (code[k] != '\n') code[k] = ' ';
    };
    while (i < text.size()) {
        const char c = text[i];
        if (text.substr(i, 2) == "//") {
            const std::size_t end = text.find('\n', i);
            blank(i, end);
            i = end == std::string_view::npos ? text.size() : end;
        } else if (text.substr(i, 2) == "/*") {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !IsIdentifierChar(text[i - 1]) || text[i - 1] == 'u' || text[i - 1] == 'U' ||
                    text[i - 1] == 'L' || text[i - 1] == '8')) {
            // R"delimiter( ... )delimiter"
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string_view::npos) break;
            const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = text.find(close, open + 1);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            blank(open + 1, stop);
            i = end == std::string_view::npos ? text.size() : end + close.size();
        } else if (c == '"' || c == '\'') {
            ++i;
            while (i < text.size() && text[i] != c && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return code;
}

// The end of the parenthesised list that starts at `open`, '(' included: the
// index after its ')'; npos when it does not close.
std::size_t CloseOf(std::string_view code, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            for (++i; i < code.size() && code[i] != c && code[i] != '\n';) i += code[i] == '\\' ? 2 : 1;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// A row of an identity table: the message name and the GUID as the test writes
// them.
struct Row {
    std::string name;
    std::string guid;
    bool operator==(const Row&) const = default;
    auto operator<=>(const Row&) const = default;
};

// The rows of an identity table within `code`: a row starts with the message
// name and then its GUID, {"CTarselMessageX", "{...}", ...}.
void CollectRows(std::string_view code, std::vector<Row>& rows)
{
    for (std::size_t at = code.find("\"{"); at != std::string_view::npos; at = code.find("\"{", at + 1)) {
        if (!IsGuidLiteral(code, at)) continue;
        std::size_t i = at;
        auto skipSpace = [&] {
            while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
        };
        skipSpace();
        if (i == 0 || code[i - 1] != ',') continue;
        --i;
        skipSpace();
        if (i == 0 || code[i - 1] != '"') continue;
        const std::size_t end = --i;
        while (i > 0 && IsIdentifierChar(code[i - 1])) --i;
        if (i == 0 || code[i - 1] != '"' || i == end) continue;
        const std::size_t begin = i;
        --i;  // the opening quote
        skipSpace();
        if (i > 0 && code[i - 1] == '{')
            rows.push_back({std::string(code.substr(begin, end - begin)), std::string(code.substr(at + 1, 38))});
    }
}

// The identity rows that a test source checks: the rows in the arguments of its
// calls of ExpectIdentities, which compares each row's name and GUID with what
// the class reports. A row in a comment or anywhere else checks nothing.
std::vector<Row> CheckedIdentityRows(std::string_view source)
{
    constexpr std::string_view call = "ExpectIdentities";
    const std::string code = CodeOf(source);
    const std::string_view view(code);
    std::vector<Row> rows;
    for (std::size_t at = view.find(call); at != std::string_view::npos; at = view.find(call, at + call.size())) {
        if (at > 0 && IsIdentifierChar(view[at - 1])) continue;
        std::size_t open = at + call.size();
        while (open < view.size() && std::isspace(static_cast<unsigned char>(view[open]))) ++open;
        if (open == view.size() || view[open] != '(') continue;
        const std::size_t close = CloseOf(view, open);
        if (close == std::string_view::npos) continue;
        CollectRows(view.substr(open, close - open), rows);
    }
    return rows;
}

// Every identity row that the tests of the message classes check.
std::vector<Row> CheckedIdentityRowsOfTheTests()
{
    std::vector<Row> rows;
    for (const char* dir : {TSL_TESTS_DIR "/Messages", TSL_TESTS_DIR "/AutoUpdate"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (Row& row : CheckedIdentityRows(text)) rows.push_back(std::move(row));
        }
    return rows;
}

TEST(IdentityTables, FindTheRowsThatATestChecks)
{
    constexpr const char* kA = "{3A5EA313-A9D5-4F09-92E9-377138210EDE}";
    constexpr const char* kB = "{46027de9-c71c-4ec0-b768-a628d21dfa02}";
    struct Case {
        const char* what;
        const char* source;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"rows of a table, one over three lines",
         R"(ExpectIdentities({
                {"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>},
                {"CTarselMessageB",
                 "{46027de9-c71c-4ec0-b768-a628d21dfa02}",
                 ReadId<B>},
            });)",
         {{"CTarselMessageA", kA}, {"CTarselMessageB", kB}}},
        {"a row whose reader is a lambda, and the version after the table",
         R"(ExpectIdentities({
                {"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", [] { A a(Make(1)); return IdOf(a); }},
                {"CTarselMessageB", "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>},
            }, 1);)",
         {{"CTarselMessageA", kA}, {"CTarselMessageB", kB}}},
        {"a row in a line comment",
         R"(ExpectIdentities({
                {"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>},
                // {"CTarselMessageB", "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>},
            });)",
         {{"CTarselMessageA", kA}}},
        {"a row in a block comment",
         R"(ExpectIdentities({
                /* {"CTarselMessageB", "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>}, */
                {"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>},
            });)",
         {{"CTarselMessageA", kA}}},
        {"a whole call in a comment",
         R"(// ExpectIdentities({{"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>}});
            /* ExpectIdentities({{"CTarselMessageB", "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>}}); */)",
         {}},
        {"a row outside a call of ExpectIdentities",
         R"(const Identity kRows[] = {{"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>}};
            NotExpectIdentities({{"CTarselMessageB", "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>}});)",
         {}},
        {"comment openers inside literals open no comment",
         R"(Note("http://a /* b", '/'); ExpectIdentities({{"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>}}); // */
            ExpectIdentities({{"CTarselMessageB", "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>}});)",
         {{"CTarselMessageA", kA}, {"CTarselMessageB", kB}}},
        {"a call in a raw string literal",
         "Fixture(R\"x(ExpectIdentities({{\"CTarselMessageA\", \"{3A5EA313-A9D5-4F09-92E9-377138210EDE}\"}}))x\");",
         {}},
        {"rows that are no rows: a short GUID, a name without its comma",
         R"(ExpectIdentities({
                {"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9}", ReadId<A>},
                {"CTarselMessageB" "{46027de9-c71c-4ec0-b768-a628d21dfa02}", ReadId<B>},
            });)",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckedIdentityRows(c.source), c.rows);
    }
}

// Every class of the library has its name and GUID checked in an identity table.
// With TSL_CLASS_FOLDER set (Messages/<Family>/), the classes of that folder
// only: the check that a family's own test run makes.
TEST(IdentityTables, NameEveryClassOfTheLibrary)
{
    const char* folder = std::getenv("TSL_CLASS_FOLDER");
    const std::vector<Row> rows = CheckedIdentityRowsOfTheTests();
    std::size_t checked = 0;
    for (const ClassList::Class& c : ClassList::Classes()) {
        if (folder && !std::string_view(c.file).starts_with(folder)) continue;
        ++checked;
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        GUID guid{};
        std::string name;
        m->GetMessageId(guid, name);
        const bool tested = std::any_of(
            rows.begin(), rows.end(), [&](const Row& row) { return row.name == name && ParseGuid(row.guid) == guid; });
        EXPECT_TRUE(tested) << c.name << ": no identity table of the tests checks " << name << " with its GUID "
                            << GuidText(guid);
    }
    EXPECT_NE(checked, 0u) << "no class of the library comes from " << (folder ? folder : "the library");
}

// The classes that share a GUID, as the message definitions give them: a
// class's GUID is its own but for these.
const std::map<std::string, std::set<std::string>> kSharedGuids{
    {"{00000000-0000-0000-0000-000000000000}",
     {"CTarselMessageFoundKIVRequestsSyncResult",
      "CTarselMessageKIVUserInformationResult",
      "CTarselMessageKivAppLogicServiceContentResult",
      "CTarselMessageMarlinNOXExtensionCommandAsync",
      "CTarselMessageMarlinNOXExtensionCommandSyncResult",
      "CTarselMessageMarlinNOXExtensionGetValue",
      "CTarselMessageMarlinNOXExtensionInitializerResult",
      "CTarselMessagePDAppLogicDeviceInformationSyncResult",
      "CTarselMessageQueryApplicationInfoResult"}},
    {"{3755A0E6-190B-4C5B-886D-0440EF12570C}",
     {"CTarselMessageLibraryAppLogicImportFileSync", "CTarselMessageLibraryAppLogicImportFileSyncResult"}},
    {"{4BB47D56-393C-4C15-82EF-AF36C022462E}",
     {"CTarselMessageDeviceSystemNotify", "CTarselMessagePDAppLogicDeviceNotify"}},
    {"{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}",
     {"CTarselMessageCoreAppLogicKivSearchSync",
      "CTarselMessageCoreAppLogicSearchSync",
      "CTarselMessageCoreAppLogicServiceSourceSync"}},
    {"{8256020B-C1F7-42E0-8313-352F391E97DF}",
     {"CTarselMessageFoundDatabaseOperateContentListSessionResult",
      "CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult"}},
    {"{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}",
     {"CTarselMessageCoreAppLogicKivSearchSyncResult",
      "CTarselMessageCoreAppLogicSearchSyncResult",
      "CTarselMessageCoreAppLogicServiceSourceSyncResult"}},
    {"{E476ADF3-151B-47DF-AB01-4E9E53BAED34}",
     {"CTarselMessageFoundDatabaseGetAdapterContentResult",
      "CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult"}},
    {"{FA9DB5FF-3732-40D7-A7DF-3227EE5DF615}",
     {"CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync",
      "CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult"}},
};

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A class whose GUID repeats another's (a class copied and its GUID kept) passes
// every identity table, since each checks the one class: here the classes of
// the whole library are grouped by GUID.
TEST(Identities, NoTwoClassesShareAGuidUnlessTheDefinitionsSaySo)
{
    std::map<std::string, std::set<std::string>> byGuid;
    for (const ClassList::Class& c : ClassList::Classes()) {
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        GUID guid{};
        std::string name;
        m->GetMessageId(guid, name);
        byGuid[GuidText(guid)].insert(c.name);
    }
    for (const auto& [guid, names] : byGuid) {
        const auto shared = kSharedGuids.find(guid);
        if (names.size() > 1 && (shared == kSharedGuids.end() || shared->second != names))
            ADD_FAILURE() << Joined(names) << " share the GUID " << guid << "; the definitions give it to "
                          << (shared == kSharedGuids.end() ? "one class" : Joined(shared->second));
    }
    for (const auto& [guid, names] : kSharedGuids) {
        const auto found = byGuid.find(guid);
        if (found == byGuid.end() || found->second.size() < 2)
            ADD_FAILURE() << Joined(names) << " no longer share the GUID " << guid;
    }
}

}  // namespace
