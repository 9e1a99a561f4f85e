/*
 * Lets a GTK tree view show a FolderTree. GTK calls the functions in the interface table, which
 * turn a path or an iter into a node number and ask the tree about it; no row data is copied into
 * the model. In the other direction the tree calls its observer, which builds the iter and path of
 * the changed row and emits the matching GtkTreeModel signal. NewFolderTreeModel joins the two
 * halves and has to run before any interface call, since a bare instance has no tree.
 */
#include "GtkFolderTreeModel.h"

#include <vector>

namespace TravaneTool::GtkViews {
namespace {

using Node = FolderTree::Node;

// Tells the view of the tree's changes through the model's signals.
class Signals : public FolderTree::Observer {
public:
    // Holds the model without a reference: the model owns this object, and a reference back would
    // keep it from ever being finalised.
    explicit Signals(GtkTreeModel* model) : model_(model) {}
    void Inserted(Node node) override;
    void Deleted(Node parent, std::size_t position) override;
    void Changed(Node node) override;

private:
    GtkTreeModel* model_;
};

}  // namespace
}  // namespace TravaneTool::GtkViews

// GObject allocates this as plain memory and runs no C++ constructors, so the members are raw
// pointers, deleted by hand in finalize. The GObject has to stay first for the casts to work.
struct PlextFolderTreeModel {
    GObject parent;
    TravaneTool::FolderTree* tree;
    TravaneTool::GtkViews::Signals* signals;
    gint stamp;
};
struct PlextFolderTreeModelClass {
    GObjectClass parent;
};

static void plext_folder_tree_model_iface_init(GtkTreeModelIface* iface);
G_DEFINE_TYPE_WITH_CODE(PlextFolderTreeModel, plext_folder_tree_model, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, plext_folder_tree_model_iface_init))

namespace TravaneTool::GtkViews {
namespace {

PlextFolderTreeModel* Model(GtkTreeModel* model)
{
    return G_TYPE_CHECK_INSTANCE_CAST(model, plext_folder_tree_model_get_type(), PlextFolderTreeModel);
}
const FolderTree& Tree(GtkTreeModel* model) { return *Model(model)->tree; }

// Reads user_data alone and does not compare the stamp, so the iter has to be one that Set filled
// for this model.
Node Of(const GtkTreeIter* iter) { return Node(GPOINTER_TO_UINT(iter->user_data)); }
// Returns TRUE so that a lookup can end with it, as it can with None for a failure.
gboolean Set(GtkTreeModel* model, GtkTreeIter* iter, Node node)
{
    iter->stamp = Model(model)->stamp;
    iter->user_data = GUINT_TO_POINTER(node);
    iter->user_data2 = nullptr;
    iter->user_data3 = nullptr;
    return TRUE;
}
gboolean None(GtkTreeIter* iter)
{
    iter->stamp = 0;
    return FALSE;
}

// Climbs from node to the top, noting each position, then appends them in reverse. The second
// child of the root's first child gives 1, 0, 0 and so the path 0:0:1. The root's position has to
// be 0, as GetIter accepts no other first index. The caller frees the path.
GtkTreePath* NewPath(GtkTreeModel* model, Node node)
{
    const FolderTree& tree = Tree(model);
    if (!tree.Exists(node)) return nullptr;
    std::vector<gint> indices;
    for (Node at = node; at != FolderTree::kNoNode; at = tree.Parent(at)) indices.push_back(gint(tree.Position(at)));
    GtkTreePath* path = gtk_tree_path_new();
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) gtk_tree_path_append_index(path, *index);
    return path;
}

// Needs node to be in the tree already: both its path and the count of its parent's children
// depend on it.
void Signals::Inserted(Node node)
{
    GtkTreeIter iter;
    Set(model_, &iter, node);
    GtkTreePath* path = NewPath(model_, node);
    gtk_tree_model_row_inserted(model_, path, &iter);
    // A folder comes with its placeholder: a view learns that it can be
    // opened from this, as from a row that got its first child.
    const FolderTree& tree = Tree(model_);
    if (tree.ChildCount(node) > 0) gtk_tree_model_row_has_child_toggled(model_, path, &iter);
    gtk_tree_path_free(path);
    // A folder that had no row now has one.
    const Node parent = tree.Parent(node);
    // A count of 1 means that node is the only child; with 2 or more the parent's row could be
    // opened before.
    if (parent != FolderTree::kNoNode && tree.ChildCount(parent) == 1) {
        GtkTreeIter above;
        Set(model_, &above, parent);
        GtkTreePath* abovePath = NewPath(model_, parent);
        gtk_tree_model_row_has_child_toggled(model_, abovePath, &above);
        gtk_tree_path_free(abovePath);
    }
}

// The row is gone by now, so its path is the parent's, which must still be in the tree, plus the
// position it had. With the parent at 0:2 and position 1, 0:2:1 is reported deleted.
void Signals::Deleted(Node parent, std::size_t position)
{
    GtkTreePath* path = NewPath(model_, parent);
    gtk_tree_path_append_index(path, gint(position));
    gtk_tree_model_row_deleted(model_, path);
    // Back to the parent's path, for the signal that it has lost its last child.
    gtk_tree_path_up(path);
    if (Tree(model_).ChildCount(parent) == 0) {
        GtkTreeIter iter;
        Set(model_, &iter, parent);
        gtk_tree_model_row_has_child_toggled(model_, path, &iter);
    }
    gtk_tree_path_free(path);
}

void Signals::Changed(Node node)
{
    GtkTreeIter iter;
    Set(model_, &iter, node);
    GtkTreePath* path = NewPath(model_, node);
    gtk_tree_model_row_changed(model_, path, &iter);
    gtk_tree_path_free(path);
}

// Iters persist because they hold node numbers, not positions: a node has to keep its number while
// it is in the tree.
GtkTreeModelFlags GetFlags(GtkTreeModel*) { return GTK_TREE_MODEL_ITERS_PERSIST; }
gint GetNColumns(GtkTreeModel*) { return kFolderColumns; }
GType GetColumnType(GtkTreeModel*, gint column) { return column == kFolderStateColumn ? G_TYPE_INT : G_TYPE_STRING; }

gboolean GetIter(GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path)
{
    const FolderTree& tree = Tree(model);
    gint depth = 0;
    const gint* indices = gtk_tree_path_get_indices_with_depth(path, &depth);
    // The one top row is the root, so a path has to begin with 0; the loop then takes one child
    // per further index.
    if (depth < 1 || indices[0] != 0) return None(iter);
    Node node = tree.Root();
    for (gint level = 1; level < depth; ++level) {
        if (indices[level] < 0 || std::size_t(indices[level]) >= tree.ChildCount(node)) return None(iter);
        node = tree.Child(node, std::size_t(indices[level]));
    }
    return Set(model, iter, node);
}

GtkTreePath* GetPath(GtkTreeModel* model, GtkTreeIter* iter) { return NewPath(model, Of(iter)); }

void GetValue(GtkTreeModel* model, GtkTreeIter* iter, gint column, GValue* value)
{
    const FolderTree& tree = Tree(model);
    const Node node = Of(iter);
    switch (column) {
    case kFolderNameColumn:
        g_value_init(value, G_TYPE_STRING);
        // The value takes its own copy of the text, so it does not depend on how long the tree's
        // string lives.
        g_value_set_string(value, tree.Shown(node).c_str());
        break;
    case kFolderPathColumn:
        g_value_init(value, G_TYPE_STRING);
        g_value_set_string(value, tree.Path(node).c_str());
        break;
    case kFolderStateColumn:
        g_value_init(value, G_TYPE_INT);
        g_value_set_int(value, int(tree.State(node)));
        break;
    default:
        g_warning("no column %d in the folder tree", column);
    }
}

// A null parent asks for the top level, where only row 0 exists. The parent's node is read before
// iter is written, so both may be the same iter.
gboolean IterNth(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n)
{
    const FolderTree& tree = Tree(model);
    if (!parent) return n == 0 ? Set(model, iter, tree.Root()) : None(iter);
    const Node node = Of(parent);
    if (n < 0 || std::size_t(n) >= tree.ChildCount(node)) return None(iter);
    return Set(model, iter, tree.Child(node, std::size_t(n)));
}

gboolean IterNext(GtkTreeModel* model, GtkTreeIter* iter)
{
    const FolderTree& tree = Tree(model);
    const Node node = Of(iter);
    const Node parent = tree.Parent(node);
    const std::size_t next = tree.Position(node) + 1;
    // The root has no siblings, and testing that first keeps kNoNode out of ChildCount. For the
    // last of 3 children next is 3, which ends the walk.
    if (parent == FolderTree::kNoNode || next >= tree.ChildCount(parent)) return None(iter);
    return Set(model, iter, tree.Child(parent, next));
}

gboolean IterPrevious(GtkTreeModel* model, GtkTreeIter* iter)
{
    const FolderTree& tree = Tree(model);
    const Node node = Of(iter);
    const Node parent = tree.Parent(node);
    const std::size_t position = tree.Position(node);
    // Position 0 has to be ruled out here, as the unsigned subtraction below would wrap.
    if (parent == FolderTree::kNoNode || position == 0) return None(iter);
    return Set(model, iter, tree.Child(parent, position - 1));
}

gboolean IterChildren(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent)
{
    return IterNth(model, iter, parent, 0);
}

gboolean IterHasChild(GtkTreeModel* model, GtkTreeIter* iter) { return Tree(model).ChildCount(Of(iter)) > 0; }

// A null iter asks for the number of top rows, which is 1.
gint IterNChildren(GtkTreeModel* model, GtkTreeIter* iter) { return iter ? gint(Tree(model).ChildCount(Of(iter))) : 1; }

gboolean IterParent(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* child)
{
    const Node parent = Tree(model).Parent(Of(child));
    return parent == FolderTree::kNoNode ? None(iter) : Set(model, iter, parent);
}

}  // namespace

// The model takes over the tree and deletes it in finalize; the caller gets the model's first
// reference.
GtkTreeModel* NewFolderTreeModel(std::unique_ptr<FolderTree> tree)
{
    auto* model = static_cast<PlextFolderTreeModel*>(g_object_new(plext_folder_tree_model_get_type(), nullptr));
    model->tree = tree.release();
    model->signals = new Signals(GTK_TREE_MODEL(model));
    // Comes last, so that a change is reported only once the model has both its tree and its
    // signals.
    model->tree->SetObserver(model->signals);
    return GTK_TREE_MODEL(model);
}

FolderTree& TreeOf(GtkTreeModel* model) { return *Model(model)->tree; }

FolderTree::Node NodeOf(GtkTreeModel*, const GtkTreeIter* iter) { return Of(iter); }

// Leaves iter untouched where node is not in the tree, unlike None, which clears the stamp.
bool IterOf(GtkTreeModel* model, FolderTree::Node node, GtkTreeIter* iter)
{
    return Tree(model).Exists(node) && Set(model, iter, node);
}

GtkTreePath* PathOf(GtkTreeModel* model, FolderTree::Node node) { return NewPath(model, node); }

}  // namespace TravaneTool::GtkViews

static void plext_folder_tree_model_init(PlextFolderTreeModel* model)
{
    // Iters of another model, or of this one from another run, are told
    // apart by their stamp.
    model->stamp = gint(g_random_int());
    // Null until NewFolderTreeModel fills them; deleting null does nothing, so finalize copes with
    // an instance that never got a tree.
    model->tree = nullptr;
    model->signals = nullptr;
}

static void plext_folder_tree_model_finalize(GObject* object)
{
    auto* model = G_TYPE_CHECK_INSTANCE_CAST(object, plext_folder_tree_model_get_type(), PlextFolderTreeModel);
    // The tree goes before its observer, so that it never holds a pointer to a deleted one.
    delete model->tree;
    delete model->signals;
    G_OBJECT_CLASS(plext_folder_tree_model_parent_class)->finalize(object);
}

static void plext_folder_tree_model_class_init(PlextFolderTreeModelClass* type)
{
    G_OBJECT_CLASS(type)->finalize = plext_folder_tree_model_finalize;
}

// Leaves ref_node and unref_node unset: they are optional, and GTK skips them where they are null.
static void plext_folder_tree_model_iface_init(GtkTreeModelIface* iface)
{
    using namespace TravaneTool::GtkViews;
    iface->get_flags = GetFlags;
    iface->get_n_columns = GetNColumns;
    iface->get_column_type = GetColumnType;
    iface->get_iter = GetIter;
    iface->get_path = GetPath;
    iface->get_value = GetValue;
    iface->iter_next = IterNext;
    iface->iter_previous = IterPrevious;
    iface->iter_children = IterChildren;
    iface->iter_has_child = IterHasChild;
    iface->iter_n_children = IterNChildren;
    iface->iter_nth_child = IterNth;
    iface->iter_parent = IterParent;
}
