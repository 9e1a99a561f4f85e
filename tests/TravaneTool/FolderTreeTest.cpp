// The folder browser's tree of folders, with a lister that only records what
// it is asked and an observer that keeps its own copy of the rows from what it
// is told: the copy must match the tree after every change, as a view's would.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FolderTree.h"

using namespace TravaneTool;
using Node = FolderTree::Node;
using RowState = FolderTree::RowState;
using Names = std::vector<std::string>;

namespace {

// The listings asked for: their ids and paths.
struct FakeLister {
    std::vector<std::pair<unsigned, std::string>> asked;
    FolderTree::Lister Lister()
    {
        return [this](unsigned id, const std::string& path) { asked.emplace_back(id, path); };
    }
};

// Rows as a view learns them: the shown names of each folder's rows, kept
// from the tree's reports alone (inserted at its position, deleted at its
// position), and the number of reports.
struct Copy : FolderTree::Observer {
    const FolderTree& tree;
    std::vector<std::vector<Node>> rows;  // by folder node, its rows' nodes
    int inserted = 0, deleted = 0, changed = 0;
    explicit Copy(const FolderTree& tree) : tree(tree) {}
    std::vector<Node>& Of(Node node)
    {
        if (node >= rows.size()) rows.resize(node + 1);
        return rows[node];
    }
    void Inserted(Node node) override
    {
        ++inserted;
        std::vector<Node>& siblings = Of(tree.Parent(node));
        siblings.insert(siblings.begin() + std::ptrdiff_t(tree.Position(node)), node);
        // A folder comes with its placeholder.
        if (tree.ChildCount(node) > 0) Of(node).push_back(tree.Child(node, 0));
    }
    void Deleted(Node parent, std::size_t position) override
    {
        ++deleted;
        std::vector<Node>& siblings = Of(parent);
        siblings.erase(siblings.begin() + std::ptrdiff_t(position));
    }
    void Changed(Node) override { ++changed; }
};

// The shown names of node's rows, by the tree's own positions, each row's
// position and parent checked against where it is found.
Names Rows(const FolderTree& tree, Node node)
{
    Names shown;
    for (std::size_t i = 0; i < tree.ChildCount(node); ++i) {
        const Node child = tree.Child(node, i);
        EXPECT_EQ(tree.Position(child), i);
        EXPECT_EQ(tree.Parent(child), node);
        shown.push_back(tree.Shown(child));
    }
    return shown;
}

bool Never() { return false; }
void Ignore(Node) {}

class FolderTreeTest : public testing::Test {
protected:
    FakeLister lister;
    FolderTree tree{lister.Lister(), "Reading…"};
    Copy copy{tree};
    void SetUp() override
    {
        // The root and its placeholder, as the view would first read them.
        copy.Of(FolderTree::kNoNode);
        copy.Of(tree.Root()).push_back(tree.Child(tree.Root(), 0));
        tree.SetObserver(&copy);
    }
    // The root's listing answered with count folders, "f100000" on.
    void ListRoot(int count)
    {
        tree.List(tree.Root());
        Names names;
        for (int i = 0; i < count; ++i) names.push_back("f" + std::to_string(100000 + i));
        tree.Listed(lister.asked.back().first, names, {});
    }
    // The copy's rows of node match the tree's.
    void ExpectCopyOf(Node node)
    {
        std::vector<Node> actual;
        for (std::size_t i = 0; i < tree.ChildCount(node); ++i) actual.push_back(tree.Child(node, i));
        EXPECT_EQ(copy.Of(node), actual);
    }
};

TEST_F(FolderTreeTest, ListingFillsAFolderAfterItsReadingRowThenDropsIt)
{
    const Node root = tree.Root();
    EXPECT_EQ(tree.Path(root), "/");
    EXPECT_EQ(tree.State(root), RowState::Unlisted);
    EXPECT_EQ(Rows(tree, root), Names{""});  // its placeholder, silent until read
    EXPECT_EQ(tree.State(tree.Child(root, 0)), RowState::Placeholder);

    EXPECT_TRUE(tree.List(root));
    EXPECT_FALSE(tree.List(root));  // once
    ASSERT_EQ(lister.asked.size(), 1u);
    EXPECT_EQ(lister.asked[0].second, "/");
    EXPECT_EQ(tree.State(root), RowState::Listing);
    EXPECT_EQ(Rows(tree, root), Names{"Reading…"});
    EXPECT_EQ(copy.changed, 1);

    tree.Listed(lister.asked[0].first, {"home", "tmp", "caf\xff"}, {"home", "tmp", "caf\xef\xbf\xbd"});
    EXPECT_EQ(Rows(tree, root), Names{"Reading…"});  // nothing goes in until filled
    ASSERT_TRUE(tree.HasRowsWaiting());

    // Stopped after the first batch: the rows in so far follow "Reading…".
    int filled = 0;
    tree.Fill([] { return true; },
              [&](Node node) {
                  EXPECT_EQ(node, root);
                  ++filled;
              });
    EXPECT_EQ(filled, 1);  // three rows are one batch
    EXPECT_FALSE(tree.HasRowsWaiting());
    EXPECT_EQ(tree.State(root), RowState::Listed);
    EXPECT_EQ(Rows(tree, root), (Names{"home", "tmp", "caf\xef\xbf\xbd"}));
    ExpectCopyOf(root);

    const Node cafe = tree.Child(root, 2);
    EXPECT_EQ(tree.Name(cafe), "caf\xff");
    EXPECT_EQ(tree.Path(cafe), "/caf\xff");
    EXPECT_EQ(tree.FindChild(root, "tmp"), tree.Child(root, 1));
    EXPECT_EQ(tree.FindChild(root, "missing"), FolderTree::kNoNode);
    EXPECT_EQ(Rows(tree, cafe), Names{""});  // unlisted, with its placeholder

    // A folder with no folders is left with no row at all.
    ASSERT_TRUE(tree.List(cafe));
    EXPECT_EQ(lister.asked.back().second, "/caf\xff");
    tree.Listed(lister.asked.back().first, {}, {});
    tree.Fill(Never, Ignore);
    EXPECT_EQ(tree.ChildCount(cafe), 0u);
    ExpectCopyOf(cafe);
}

// A big folder goes in a batch at a time, each row told in order, and any
// row is reached at once.
TEST_F(FolderTreeTest, ABigFolderGoesInABatchAtATime)
{
    const Node root = tree.Root();
    ListRoot(100000);

    int batches = 0;
    while (tree.HasRowsWaiting()) {
        const int before = copy.inserted;
        tree.Fill([] { return true; }, Ignore);
        EXPECT_LE(copy.inserted - before, 64);
        ++batches;
    }
    EXPECT_GE(batches, 100000 / 64);
    EXPECT_EQ(copy.inserted, 100000);
    EXPECT_EQ(copy.deleted, 1);  // "Reading…"
    ExpectCopyOf(root);
    const Node last = tree.Child(root, 99999);
    EXPECT_EQ(tree.Shown(last), "f199999");
    EXPECT_EQ(tree.Position(last), 99999u);
    EXPECT_EQ(tree.Path(tree.Child(root, 50000)), "/f150000");
    EXPECT_EQ(tree.FindChild(root, "f150000"), tree.Child(root, 50000));
}

// Type-ahead's search: a prefix in either case, from a row on, a part at a
// time; the placeholder and names shorter than the prefix never match.
TEST_F(FolderTreeTest, FindShownFindsAPrefixInEitherCase)
{
    const Node root = tree.Root();
    tree.List(root);
    tree.Listed(lister.asked[0].first, {"Alpha", "beta", "Bet", "caf\xc3\xa9", "CAF\xc3\x89s"}, {});
    EXPECT_EQ(tree.FindShown(root, 0, 9, "r"), 1u);  // none: "Reading…" alone, no folder
    tree.Fill(Never, Ignore);
    const struct {
        std::size_t from, count;
        std::string prefix;
        std::size_t found;
    } cases[] = {
        {0, 5, "a", 0},
        {0, 5, "BETA", 1},
        {2, 5, "be", 2},
        {0, 5, "bets", 5},
        {0, 1, "b", 5},
        {3, 5, "", 3},
        {0, 5, "caf\xc3\xa9", 3},
        {4, 5, "caf\xc3\xa9", 4},  // "É" folds to "é"
        {0, 5, "c", 3},
        {5, 5, "a", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix + " from " + std::to_string(c.from));
        EXPECT_EQ(tree.FindShown(root, c.from, c.count, c.prefix), c.found);
    }
}

// Type-ahead in other scripts finds what the toolkit's own search finds:
// case folded beyond A to Z, a letter composed or decomposed alike,
// compatibility forms (a ligature, full-width letters) as their plain
// letters.
TEST_F(FolderTreeTest, FindShownFoldsNamesOfEveryScript)
{
    const Node root = tree.Root();
    tree.List(root);
    tree.Listed(lister.asked[0].first,
                {
                    "\xc3\x89t\xc3\xa9",  // Été, composed
                    "e\xcc\x81"
                    "cole",  // école, its accent apart
                    "Stra\xc3\x9f"
                    "e",                                                 // Straße
                    "\xce\xa3\xce\x9f\xce\xa6\xce\x99\xce\x91",          // ΣΟΦΙΑ
                    "\xd0\x96\xd1\x83\xd1\x80\xd0\xbd\xd0\xb0\xd0\xbb",  // Журнал
                    "\xef\xac\x81le",                                    // ﬁle, a ligature
                    "\xef\xbc\xa1\xef\xbc\xa2",                          // ＡＢ, full-width
                    "\xe6\x97\xa5\xe6\x9c\xac",                          // 日本
                    "\xc4\xb0stanbul",                                   // İstanbul
                },
                {});
    tree.Fill(Never, Ignore);
    const struct {
        const char* typed;
        std::size_t found;  // 9: none
    } cases[] = {
        {"\xc3\xa9t\xc3\xa9", 0},  // été
        {"E\xcc\x81T", 0},         // ÉT typed decomposed
        {"\xc3\x89"
         "COLE",
         1},            // ÉCOLE, composed, finds the decomposed name
        {"ecole", 9},   // the accent is no part of the letter
        {"strass", 2},  // ß folds to ss
        {"STRASSE", 2},
        {"\xcf\x83\xce\xbf\xcf\x86", 3},  // σοφ
        {"\xd0\xb6\xd0\xa3\xd0\xa0", 4},  // жУР
        {"fil", 5},                       // the ligature is f and i
        {"ab", 6},                        // full-width letters are plain ones
        {"\xe6\x97\xa5", 7},              // 日
        {"\xe6\x9c\xac", 9},              // 本: a prefix, not a part
        {"i\xcc\x87stan", 8},             // İ folds to i and its dot
        {"\xff", 9},                      // no UTF-8: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(tree.FindShown(root, 0, 9, c.typed), c.found);
    }
}

// The rows handed back a part at a time, as the browser ends: each part
// stops when told, every row gone is told to the view where it was, and at
// last the root alone is left, without rows.
TEST_F(FolderTreeTest, RemoveSomeTakesEveryRowOutAPartAtATime)
{
    const Node root = tree.Root();
    tree.List(root);
    tree.Listed(lister.asked[0].first, {"a", "b", "c"}, {});
    tree.Fill(Never, Ignore);
    const Node b = tree.Child(root, 1);
    tree.List(b);  // listed: b's folders under it
    tree.Listed(lister.asked[1].first, {"b1", "b2"}, {});
    tree.Fill(Never, Ignore);
    const Node c = tree.Child(root, 2);
    tree.List(c);  // still listing: "Reading…" under it
    tree.AddNewFolder(tree.Child(root, 0), "New Folder");
    for (const Node folder : {root, b, c}) copy.Of(folder);

    int parts = 0, rows = 0;
    bool more = true;
    while (more && parts < 100) {
        // Each part ends after two rows.
        int taken = 0;
        const int before = copy.deleted;
        more = tree.RemoveSome([&] { return ++taken == 2; });
        ++parts;
        EXPECT_LE(copy.deleted - before, 2);
        rows += copy.deleted - before;
        for (const Node folder : {root, b, c})
            if (tree.Exists(folder)) ExpectCopyOf(folder);
    }
    EXPECT_FALSE(more);
    EXPECT_EQ(rows, 6);  // b1, b2, c, b, the new folder, a
    EXPECT_EQ(tree.ChildCount(root), 0u);
    EXPECT_EQ(copy.Of(root), std::vector<Node>{});
    EXPECT_GT(parts, 1);
    EXPECT_FALSE(tree.RemoveSome(Never));  // nothing left
}

// A tree of many rows handed back, then used again: the rows gone stay
// gone, whatever became of their memory, and a folder added afterwards is
// the only one there.
TEST_F(FolderTreeTest, RowsHandedBackStayGoneAndNewOnesStillGoIn)
{
    const Node root = tree.Root();
    ListRoot(20000);
    tree.Fill(Never, Ignore);
    const Node first = tree.Child(root, 0), middle = tree.Child(root, 10000), last = tree.Child(root, 19999);
    const int deleted = copy.deleted;
    while (tree.RemoveSome([] { return true; })) {
    }
    EXPECT_EQ(copy.deleted - deleted, 20000);
    for (const Node gone : {first, middle, last, Node(last + 1)}) EXPECT_FALSE(tree.Exists(gone)) << gone;

    const Node added = tree.AddFolder(root, "again", "again");
    EXPECT_TRUE(tree.Exists(added));
    EXPECT_EQ(Rows(tree, root), Names{"again"});
    EXPECT_EQ(tree.Path(added), "/again");
    for (const Node gone : {first, middle, last, Node(added - 1)}) EXPECT_FALSE(tree.Exists(gone)) << gone;
}

// A folder taken out while its listing is awaited or going in: what comes
// for it is dropped, the other folders' rows go in.
TEST_F(FolderTreeTest, AnswersForAFolderGoneAreDropped)
{
    const Node root = tree.Root();
    tree.List(root);
    tree.Listed(lister.asked[0].first, {"a", "b", "c"}, {});
    tree.Fill(Never, Ignore);
    const Node a = tree.Child(root, 0), b = tree.Child(root, 1), c = tree.Child(root, 2);
    tree.List(a);
    tree.List(b);
    tree.List(c);
    Names many;
    for (int i = 0; i < 1000; ++i) many.push_back("n" + std::to_string(i));
    tree.Listed(lister.asked[2].first, many, {});  // b's, part of it in
    tree.Fill([] { return true; }, Ignore);
    ASSERT_GT(tree.ChildCount(b), 1u);
    tree.Remove(a);
    tree.Remove(b);
    tree.Listed(lister.asked[1].first, {"x"}, {});  // a's, for a folder gone
    tree.Listed(99, {"y"}, {});                     // asked by nobody
    tree.Listed(lister.asked[3].first, {"z"}, {});  // c's
    std::vector<Node> filled;
    tree.Fill(Never, [&](Node node) { filled.push_back(node); });
    EXPECT_EQ(filled, std::vector<Node>{c});
    EXPECT_EQ(Rows(tree, root), Names{"c"});
    EXPECT_EQ(Rows(tree, c), Names{"z"});
    EXPECT_FALSE(tree.Exists(a));
    ExpectCopyOf(root);
    ExpectCopyOf(c);
}

// A new folder's row: at the end, its name as typed, no path; stopped
// listings leave the rows in.
TEST_F(FolderTreeTest, NewFolderRowAndStoppedListings)
{
    const Node root = tree.Root();
    tree.List(root);
    tree.Listed(lister.asked[0].first, {"a"}, {});
    tree.Fill(Never, Ignore);
    const Node made = tree.AddNewFolder(root, "New Folder");
    EXPECT_EQ(tree.State(made), RowState::NewFolder);
    EXPECT_EQ(Rows(tree, root), (Names{"a", "New Folder"}));
    EXPECT_EQ(tree.Path(made), "");
    EXPECT_EQ(tree.FindChild(root, ""), FolderTree::kNoNode);
    tree.SetShown(made, "Playlists");
    EXPECT_EQ(tree.Shown(made), "Playlists");
    tree.Remove(made);
    EXPECT_EQ(Rows(tree, root), Names{"a"});
    ExpectCopyOf(root);

    const Node a = tree.Child(root, 0);
    tree.List(a);
    tree.StopListings();
    tree.Listed(lister.asked.back().first, {"late"}, {});
    EXPECT_FALSE(tree.HasRowsWaiting());
    EXPECT_EQ(Rows(tree, a), Names{"Reading…"});
    // Nothing more is asked of a lister that may be gone.
    const std::size_t asked = lister.asked.size();
    EXPECT_FALSE(tree.List(tree.AddFolder(root, "b", "")));
    EXPECT_EQ(lister.asked.size(), asked);
}

bool ByBytes(const std::string& a, const std::string& b) { return a < b; }

// A listing given in order is searched by halves: every name of it is found,
// with rows made or found since, one that came in between two of its
// batches, and rows taken out of it; nothing is found that is not there.
TEST_F(FolderTreeTest, FindChildInAListingInOrder)
{
    const Node root = tree.Root();
    const Node first = tree.AddFolder(root, "m", "");  // before the listing's rows
    tree.List(root);
    Names names;
    for (int i = 0; i < 200; ++i) names.push_back("n" + std::to_string(100 + i));
    tree.Listed(lister.asked[0].first, names, {}, ByBytes);
    tree.Fill([] { return true; }, Ignore);  // the first batch
    const Node between = tree.AddFolder(root, "zz", "");
    const Node early = tree.AddFolder(root, "a", "");
    tree.Fill(Never, Ignore);
    ASSERT_EQ(tree.State(root), RowState::Listed);
    const Node hidden = tree.AddFolder(root, ".hidden", "");
    const Node middle = tree.AddFolder(root, "n150x", "");
    tree.AddNewFolder(root, "n160");
    tree.Remove(tree.FindChild(root, "n120"));
    tree.Remove(tree.FindChild(root, "n250"));
    tree.Remove(first);
    ExpectCopyOf(root);

    for (const std::string& name : names) {
        const Node found = tree.FindChild(root, name);
        if (name == "n120" || name == "n250") {
            EXPECT_EQ(found, FolderTree::kNoNode) << name;
        } else {
            ASSERT_NE(found, FolderTree::kNoNode) << name;
            EXPECT_EQ(tree.Name(found), name);
        }
    }
    const std::pair<const char*, Node> cases[] = {
        {"zz", between},
        {"a", early},
        {".hidden", hidden},
        {"n150x", middle},
        {"m", FolderTree::kNoNode},
        {"n1", FolderTree::kNoNode},
        {"n300", FolderTree::kNoNode},
        {"", FolderTree::kNoNode},
    };
    for (const auto& [name, node] : cases) EXPECT_EQ(tree.FindChild(root, name), node) << name;

    // Its rows go with the folder.
    const Node sub = tree.FindChild(root, "n100");
    tree.List(sub);
    tree.Listed(lister.asked.back().first, {"x", "y"}, {}, ByBytes);
    tree.Fill(Never, Ignore);
    EXPECT_NE(tree.FindChild(sub, "y"), FolderTree::kNoNode);
    tree.Remove(sub);
    EXPECT_EQ(tree.FindChild(root, "n100"), FolderTree::kNoNode);
    EXPECT_EQ(tree.FindChild(root, "n101"), tree.Child(root, 0));
}

// A listing's names go to the discard once all are in, or once dropped;
// nothing goes there once listings stop.
TEST_F(FolderTreeTest, ListingsNamesAreDiscardedOnceIn)
{
    std::vector<Names> discarded;
    tree.SetDiscard([&](Names names, Names shown) {
        EXPECT_EQ(shown.size(), names.size());
        discarded.push_back(std::move(names));
    });
    ListRoot(100);
    tree.Fill([] { return true; }, Ignore);
    EXPECT_TRUE(discarded.empty());  // rows still to go in
    tree.Fill(Never, Ignore);
    ASSERT_EQ(discarded.size(), 1u);
    EXPECT_EQ(discarded[0].size(), 100u);
    EXPECT_EQ(discarded[0][99], "f100099");
    EXPECT_EQ(tree.Shown(tree.Child(tree.Root(), 99)), "f100099");

    const Node gone = tree.Child(tree.Root(), 0), kept = tree.Child(tree.Root(), 1);
    tree.List(gone);
    tree.List(kept);
    tree.Listed(lister.asked[1].first, {"x"}, {});
    tree.Remove(gone);
    tree.Fill(Never, Ignore);
    ASSERT_EQ(discarded.size(), 2u);
    EXPECT_EQ(discarded[1], Names{"x"});

    tree.StopListings();
    tree.Listed(lister.asked[2].first, {"y"}, {});
    tree.Fill(Never, Ignore);
    EXPECT_EQ(discarded.size(), 2u);
}

}  // namespace
