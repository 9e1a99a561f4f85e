// The class list against what the tests state of every class.
#include "MessageClassList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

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

// The names of the identity tables' rows in a test source: a row starts with the
// message name and then its GUID, {"CTarselMessageX", "{...}", ...}.
void CollectIdentityNames(std::string_view text, std::set<std::string>& names)
{
    for (std::size_t at = text.find("\"{"); at != std::string_view::npos; at = text.find("\"{", at + 1)) {
        if (!IsGuidLiteral(text, at)) continue;
        std::size_t i = at;
        auto skipSpace = [&] {
            while (i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1]))) --i;
        };
        skipSpace();
        if (i == 0 || text[i - 1] != ',') continue;
        --i;
        skipSpace();
        if (i == 0 || text[i - 1] != '"') continue;
        const std::size_t end = --i;
        while (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_')) --i;
        if (i == 0 || text[i - 1] != '"' || i == end) continue;
        const std::size_t begin = i;
        skipSpace();
        --i;  // the opening quote
        skipSpace();
        if (i > 0 && text[i - 1] == '{') names.emplace(text.substr(begin, end - begin));
    }
}

std::set<std::string> IdentityNamesOfTheTests()
{
    std::set<std::string> names;
    for (const char* dir : {TSL_TESTS_DIR "/Messages", TSL_TESTS_DIR "/AutoUpdate"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            CollectIdentityNames(text, names);
        }
    return names;
}

TEST(IdentityTables, FindRowsAsTheTestsWriteThem)
{
    std::set<std::string> names;
    CollectIdentityNames(R"(
        ExpectIdentities({
            {"CTarselMessageA", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<A>},
            {"CTarselMessageB",
             "{46027de9-c71c-4ec0-b768-a628d21dfa02}",
             ReadId<B>},
        });
        Foo("CTarselMessageC", "{46027DE9-C71C-4EC0-B768-A628D21DFA02}");
        {"CTarselMessageD", "{46027DE9-C71C-4EC0-B768}"},
        {"CTarselMessageE" "{46027DE9-C71C-4EC0-B768-A628D21DFA02}"},
    )",
                         names);
    EXPECT_EQ(names, (std::set<std::string>{"CTarselMessageA", "CTarselMessageB"}));
}

// Every class of the library has its name and GUID checked in an identity table.
// With TSL_CLASS_FOLDER set (Messages/<Family>/), the classes of that folder
// only: the check that a family's own test run makes.
TEST(IdentityTables, NameEveryClassOfTheLibrary)
{
    const char* folder = std::getenv("TSL_CLASS_FOLDER");
    const std::set<std::string> tested = IdentityNamesOfTheTests();
    std::size_t checked = 0;
    for (const ClassList::Class& c : ClassList::Classes()) {
        if (folder && !std::string_view(c.file).starts_with(folder)) continue;
        ++checked;
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        GUID guid{};
        std::string name;
        m->GetMessageId(guid, name);
        EXPECT_TRUE(tested.contains(name)) << c.name << ": no identity table of the tests names " << name;
    }
    EXPECT_NE(checked, 0u) << "no class of the library comes from " << (folder ? folder : "the library");
}

}  // namespace
