// The folder tree as a GtkTreeModel: its columns by name, its iters and paths,
// and its row signals, checked against what GTK builds from those signals
// alone (a filter model that caches the rows it has seen, and a tree view
// with its rows open), with GTK's warnings made fatal.
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FolderTree.h"
#include "GtkFolderTreeModel.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;

namespace {

using Names = std::vector<std::string>;

std::string Text(GtkTreeModel* model, GtkTreeIter* row, FolderTreeColumn column)
{
    char* text = nullptr;
    gtk_tree_model_get(model, row, column, &text, -1);
    std::string value = text ? text : "";
    g_free(text);
    return value;
}

int State(GtkTreeModel* model, GtkTreeIter* row)
{
    int state = -1;
    gtk_tree_model_get(model, row, kFolderStateColumn, &state, -1);
    return state;
}

// The names of row's rows in model, each checked to be where its path says.
Names RowsOf(GtkTreeModel* model, GtkTreeIter* parent)
{
    Names names;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_iter_children(model, &row, parent); more;
         more = gtk_tree_model_iter_next(model, &row)) {
        GtkTreePath* path = gtk_tree_model_get_path(model, &row);
        GtkTreeIter again;
        EXPECT_TRUE(gtk_tree_model_get_iter(model, &again, path));
        EXPECT_EQ(Text(model, &again, kFolderNameColumn), Text(model, &row, kFolderNameColumn));
        gtk_tree_path_free(path);
        names.push_back(Text(model, &row, kFolderNameColumn));
    }
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, parent), int(names.size()));
    return names;
}

// The root row's rows, as the model has them and as a filter over it
// learned them from its signals.
void ExpectSameRows(GtkTreeModel* model, GtkTreeModel* filter, const Names& expected)
{
    GtkTreeIter root, filterRoot;
    ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &root));
    ASSERT_TRUE(gtk_tree_model_get_iter_first(filter, &filterRoot));
    EXPECT_EQ(RowsOf(model, &root), expected);
    EXPECT_EQ(RowsOf(filter, &filterRoot), expected);
}

TEST(GtkFolderTreeModel, ItsSignalsKeepAViewAndAFilterInStep)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    g_log_set_always_fatal(GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    std::vector<std::pair<unsigned, std::string>> asked;
    auto owned = std::make_unique<FolderTree>(
        [&asked](unsigned id, const std::string& path) { asked.emplace_back(id, path); }, "Reading…");
    FolderTree& tree = *owned;
    GtkTreeModel* model = NewFolderTreeModel(std::move(owned));
    EXPECT_EQ(&TreeOf(model), &tree);
    GtkTreeModel* filter = gtk_tree_model_filter_new(model, nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* view = gtk_tree_view_new_with_model(model);
    gtk_tree_view_append_column(
        GTK_TREE_VIEW(view),
        gtk_tree_view_column_new_with_attributes("", gtk_cell_renderer_text_new(), "text", kFolderNameColumn, nullptr));
    gtk_container_add(GTK_CONTAINER(window), view);
    gtk_widget_show_all(window);

    EXPECT_EQ(gtk_tree_model_get_n_columns(model), int(kFolderColumns));
    EXPECT_EQ(gtk_tree_model_get_column_type(model, kFolderStateColumn), G_TYPE_INT);
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 1);
    GtkTreeIter root;
    ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &root));
    EXPECT_EQ(Text(model, &root, kFolderNameColumn), "/");
    EXPECT_EQ(Text(model, &root, kFolderPathColumn), "/");
    EXPECT_EQ(State(model, &root), int(FolderTree::RowState::Unlisted));
    EXPECT_FALSE(gtk_tree_model_iter_next(model, &root));
    ExpectSameRows(model, filter, Names{""});

    // Opened: the placeholder reads "Reading…" until the rows are in.
    GtkTreePath* top = gtk_tree_path_new_first();
    ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &root));
    tree.List(NodeOf(model, &root));
    gtk_tree_view_expand_row(GTK_TREE_VIEW(view), top, FALSE);
    ExpectSameRows(model, filter, Names{"Reading…"});
    GtkTreeIter placeholder;
    ASSERT_TRUE(gtk_tree_model_iter_children(model, &placeholder, &root));
    EXPECT_EQ(State(model, &placeholder), int(FolderTree::RowState::Placeholder));
    EXPECT_EQ(Text(model, &placeholder, kFolderPathColumn), "");

    Names names;
    for (int i = 0; i < 200; ++i) names.push_back("f" + std::to_string(1000 + i));
    ASSERT_EQ(asked.size(), 1u);
    tree.Listed(asked[0].first, names, {});
    tree.Fill([] { return true; }, [](FolderTree::Node) {});  // a batch in, after "Reading…"
    Names someIn = RowsOf(model, &root);
    ASSERT_GT(someIn.size(), 1u);
    EXPECT_EQ(someIn.front(), "Reading…");
    EXPECT_EQ(someIn.back(), names[someIn.size() - 2]);
    ExpectSameRows(model, filter, someIn);
    tree.Fill([] { return false; }, [](FolderTree::Node) {});
    ExpectSameRows(model, filter, names);
    EXPECT_TRUE(gtk_tree_view_row_expanded(GTK_TREE_VIEW(view), top));
    // A folder that went in can be opened in the view, its placeholder shown.
    GtkTreePath* second = gtk_tree_path_new_from_string("0:1");
    EXPECT_TRUE(gtk_tree_view_expand_row(GTK_TREE_VIEW(view), second, FALSE));
    EXPECT_TRUE(gtk_tree_view_row_expanded(GTK_TREE_VIEW(view), second));
    gtk_tree_view_collapse_row(GTK_TREE_VIEW(view), second);
    gtk_tree_path_free(second);

    // The last row's path and its folder's.
    GtkTreeIter last;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(model, &last, &root, 199));
    EXPECT_EQ(Text(model, &last, kFolderPathColumn), "/f1199");
    GtkTreePath* lastPath = gtk_tree_model_get_path(model, &last);
    char* lastText = gtk_tree_path_to_string(lastPath);
    EXPECT_STREQ(lastText, "0:199");
    g_free(lastText);
    gtk_tree_path_free(lastPath);
    EXPECT_TRUE(gtk_tree_model_iter_previous(model, &last));
    EXPECT_EQ(Text(model, &last, kFolderNameColumn), "f1198");

    // A folder with no folders loses its expander; a new folder's row gives
    // it one again, its path "".
    GtkTreeIter first;
    ASSERT_TRUE(gtk_tree_model_iter_children(model, &first, &root));
    const FolderTree::Node firstNode = NodeOf(model, &first);
    tree.List(firstNode);
    tree.Listed(asked.back().first, {}, {});
    tree.Fill([] { return false; }, [](FolderTree::Node) {});
    EXPECT_FALSE(gtk_tree_model_iter_has_child(model, &first));
    const FolderTree::Node made = tree.AddNewFolder(firstNode, "New Folder");
    GtkTreeIter madeRow;
    ASSERT_TRUE(IterOf(model, made, &madeRow));
    EXPECT_TRUE(gtk_tree_model_iter_has_child(model, &first));
    EXPECT_EQ(Text(model, &madeRow, kFolderNameColumn), "New Folder");
    EXPECT_EQ(Text(model, &madeRow, kFolderPathColumn), "");
    GtkTreePath* madePath = PathOf(model, made);
    gtk_tree_view_expand_to_path(GTK_TREE_VIEW(view), madePath);
    gtk_tree_path_free(madePath);
    tree.Remove(made);
    EXPECT_FALSE(IterOf(model, made, &madeRow));
    EXPECT_FALSE(gtk_tree_model_iter_has_child(model, &first));
    ExpectSameRows(model, filter, names);

    gtk_tree_path_free(top);
    gtk_widget_destroy(window);
    g_object_unref(filter);
    g_object_unref(model);
    g_log_set_always_fatal(GLogLevelFlags(G_LOG_FATAL_MASK));
}

}  // namespace

// The tree view's record of each row is one of GLib's small records: taken
// from malloc, so that a big folder's go back to the system once the browser
// closes, rather than kept by GLib for reuse. A program that shows the
// browser asks for that before GLib starts, since GLib takes no such request
// once it has handed out its first record.
TEST(GtkFolderRows, GLibTakesItsRecordsFromMalloc)
{
    if (!glib_check_version(2, 76, 0)) GTEST_SKIP() << "GLib 2.76 and later take every record from malloc";
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    EXPECT_TRUE(g_slice_get_config(G_SLICE_CONFIG_ALWAYS_MALLOC));
    G_GNUC_END_IGNORE_DEPRECATIONS
}
