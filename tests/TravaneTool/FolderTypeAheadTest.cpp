// The browser's type-ahead without a display: letters make one prefix while
// typed within a second of each other, the search starts at the cursor's row
// and goes round to it, and a big folder is searched a part at a time.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FolderTypeAhead.h"

using namespace TravaneTool;
using Node = FolderTree::Node;

namespace {

// A tree whose root holds names, listed and in.
struct Listed {
    unsigned id = 0;
    FolderTree tree{[this](unsigned asked, const std::string&) { id = asked; }, "Reading"};
    explicit Listed(std::vector<std::string> names)
    {
        tree.List(tree.Root());
        tree.Listed(id, std::move(names), {});
        tree.Fill([] { return false; }, [](Node) {});
    }
    Node Row(std::size_t position) const { return tree.Child(tree.Root(), position); }
};

const auto kNever = [] { return false; };

}  // namespace

TEST(FolderTypeAhead, LettersWithinASecondMakeOnePrefix)
{
    FolderTypeAhead ahead;
    const std::int64_t second = 1000000;
    const struct {
        const char* letter;
        std::int64_t at;
        const char* prefix;
    } keys[] = {
        {"b", 5 * second, "b"},
        {"r", 5 * second + second / 2, "br"},
        {"a", 6 * second + second / 2, "bra"},  // a second after the last, not the first
        {"x", 7 * second + second / 2 + 1, "x"},
        {"\xc3\xa9", 7 * second + second / 2 + 2, "x\xc3\xa9"},
    };
    for (const auto& key : keys) {
        ahead.Typed(key.letter, key.at, 0, 0);
        EXPECT_EQ(ahead.Prefix(), key.prefix) << key.letter;
    }
}

TEST(FolderTypeAhead, SearchesFromTheCursorRoundToIt)
{
    Listed listed({"beta", "alpha", "Bravo", "box", "cab"});
    const Node root = listed.tree.Root();
    const struct {
        std::size_t cursor;
        const char* typed;
        std::size_t found;  // 5: none
    } cases[] = {
        {0, "b", 0},
        {1, "b", 2},
        {3, "b", 3},
        {4, "b", 0},
        {3, "be", 0},
        {4, "A", 1},
        {0, "z", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.cursor));
        FolderTypeAhead ahead;
        ahead.Typed(c.typed, 0, root, c.cursor);
        const Node found = ahead.SearchOn(listed.tree, kNever);
        EXPECT_EQ(found, c.found < 5 ? listed.Row(c.found) : FolderTree::kNoNode);
        EXPECT_FALSE(ahead.Searching());
    }
}

// Time up after every part: the search goes on at each call where it
// stopped and finds the row at last; a letter typed meanwhile starts again
// from the cursor.
TEST(FolderTypeAhead, ABigFolderIsSearchedAPartAtATime)
{
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i) names.push_back("f" + std::to_string(i));
    names[15000] = "target";
    Listed listed(names);
    const Node root = listed.tree.Root();
    const auto always = [] { return true; };

    FolderTypeAhead ahead;
    ahead.Typed("t", 0, root, 0);
    int calls = 0;
    Node found = FolderTree::kNoNode;
    while (found == FolderTree::kNoNode && ahead.Searching() && calls < 100) {
        found = ahead.SearchOn(listed.tree, always);
        ++calls;
    }
    EXPECT_EQ(found, listed.Row(15000));
    EXPECT_GT(calls, 1);

    // A search stopped part way, and a letter typed after a pause: the new
    // prefix is searched from the new cursor.
    ahead.Typed("x", 0, root, 0);
    EXPECT_EQ(ahead.SearchOn(listed.tree, always), FolderTree::kNoNode);
    EXPECT_TRUE(ahead.Searching());
    ahead.Typed("f", 10 * FolderTypeAhead::kPause, root, 19990);
    EXPECT_EQ(ahead.SearchOn(listed.tree, always), listed.Row(19990));
}
