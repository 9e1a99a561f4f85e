// The browser's walk to the folder that it opens at, without a display: each
// folder on the way listed before it is entered, a hidden folder entered once
// it is known to be one, and the walk ended by the user or by a folder that
// is not there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FolderWalk.h"

using namespace TravaneTool;
using Node = FolderTree::Node;
using Kind = FolderWalk::Step::Kind;

namespace {

struct FolderWalkTest : testing::Test {
    unsigned asked = 0;
    FolderTree tree{[this](unsigned id, const std::string&) { asked = id; }, "Reading"};
    FolderWalk walk{[](const std::string& name) { return "<" + name + ">"; }};

    // Lists node with names, as the browser does when the walk asks it.
    void List(Node node, std::vector<std::string> names)
    {
        ASSERT_TRUE(tree.List(node));
        tree.Listed(asked, std::move(names), {});
        tree.Fill([] { return false; }, [](Node) {});
    }
};

}  // namespace

TEST_F(FolderWalkTest, ListsEachFolderOnTheWayThenEntersIt)
{
    const Node root = tree.Root();
    ASSERT_TRUE(walk.Start({"home", "user"}));
    FolderWalk::Step step = walk.Next(tree, root);
    EXPECT_EQ(step.kind, Kind::List);
    EXPECT_EQ(step.node, root);
    List(root, {"etc", "home"});
    step = walk.Next(tree, root);
    ASSERT_EQ(step.kind, Kind::Enter);
    EXPECT_EQ(tree.Path(step.node), "/home");
    const Node home = step.node;
    EXPECT_EQ(walk.Next(tree, home).kind, Kind::List);
    List(home, {"other", "user"});
    step = walk.Next(tree, home);
    ASSERT_EQ(step.kind, Kind::Enter);
    EXPECT_EQ(tree.Path(step.node), "/home/user");
    EXPECT_EQ(walk.Next(tree, step.node).kind, Kind::Done);  // reached: the folder itself is not listed
}

// A folder that the listing left out (hidden) is asked about; only the
// answer for it counts, and it is entered under its shown name.
TEST_F(FolderWalkTest, AHiddenFolderIsEnteredOnceKnownToBeOne)
{
    const Node root = tree.Root();
    walk.Start({".config", "app"});
    List(root, {"etc"});
    FolderWalk::Step step = walk.Next(tree, root);
    ASSERT_EQ(step.kind, Kind::Ask);
    EXPECT_EQ(step.path, "/.config");
    EXPECT_FALSE(walk.Answered("/etc", true));  // not asked
    EXPECT_EQ(walk.Next(tree, root).kind, Kind::Ask);
    EXPECT_TRUE(walk.Answered("/.config", true));
    step = walk.Next(tree, root);
    ASSERT_EQ(step.kind, Kind::Enter);
    EXPECT_EQ(tree.Path(step.node), "/.config");
    EXPECT_EQ(tree.Shown(step.node), "<.config>");
    EXPECT_EQ(walk.Next(tree, step.node).kind, Kind::List);
}

TEST_F(FolderWalkTest, EndsWhereTheUserOrTheFileSystemEndsIt)
{
    const Node root = tree.Root();
    List(root, {"etc"});

    // Not a folder: the walk ends there.
    walk.Start({"gone", "below"});
    ASSERT_EQ(walk.Next(tree, root).kind, Kind::Ask);
    EXPECT_FALSE(walk.Answered("/gone", false));
    EXPECT_EQ(walk.Next(tree, root).kind, Kind::Done);

    // Ended (a new folder made): a later start goes again.
    walk.Start({"etc"});
    walk.End();
    EXPECT_EQ(walk.Next(tree, root).kind, Kind::Done);
    ASSERT_TRUE(walk.Start({"etc"}));
    EXPECT_EQ(walk.Next(tree, root).kind, Kind::Enter);

    // Stopped by the user, an answer on its way: it is dropped, and the
    // way found later starts nothing.
    walk.Start({"hidden"});
    ASSERT_EQ(walk.Next(tree, root).kind, Kind::Ask);
    walk.Stop();
    EXPECT_FALSE(walk.Answered("/hidden", true));
    EXPECT_FALSE(walk.Start({"etc"}));
    EXPECT_EQ(walk.Next(tree, root).kind, Kind::Done);
}
