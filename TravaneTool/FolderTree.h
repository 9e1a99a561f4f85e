#pragma once
// The folder browser's tree of folders, apart from any toolkit: each folder a
// node, its listed folders in an array, so that a folder's k-th row costs
// the same for every k and a row's position is known at once. Listings are
// asked of a lister and answered later; their rows go in a batch at a time,
// each row told to an observer (the view's model), so that a folder of a
// million folders never holds the thread that shows it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TravaneTool {

class FolderTree {
public:
    using Node = std::uint32_t;
    static constexpr Node kNoNode = UINT32_MAX;

    enum class RowState : std::uint8_t {
        Unlisted,     // a folder whose folders are not read yet; a placeholder under it
        Listing,      // being read, or its folders going in
        Listed,       // its folders are under it
        Placeholder,  // under a folder not listed yet, so that it can be opened; "Reading…" while it is read
        NewFolder,    // a folder to be made, its name being typed
    };

    // Told of each change as it is made, the tree already changed.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void Inserted(Node node) = 0;
        // node was at position under parent and is gone; parent's has-child
        // state changed where it has no child left.
        virtual void Deleted(Node parent, std::size_t position) = 0;
        virtual void Changed(Node node) = 0;
    };

    // Asked to read the folders of path; the answer comes back by Listed
    // with the same id, later or never.
    using Lister = std::function<void(unsigned id, const std::string& path)>;
    // An order of names: whether a comes before b. No two names may be
    // equal in it.
    using Order = bool (*)(const std::string& a, const std::string& b);
    // Takes a listing's names, and each as the user sees it, once they are
    // all in the tree: a million names' memory, freed where it is handed.
    using Discard = std::function<void(std::vector<std::string> names, std::vector<std::string> shown)>;

    // A tree holding "/" alone, unlisted; reading shows as its placeholders'
    // name.
    FolderTree(Lister lister, std::string reading);
    FolderTree(const FolderTree&) = delete;
    FolderTree& operator=(const FolderTree&) = delete;

    void SetObserver(Observer* observer) { observer_ = observer; }
    // Where set, the listings' names go to discard once in, rather than
    // being freed on the thread that fills the rows in.
    void SetDiscard(Discard discard) { discard_ = std::move(discard); }

    Node Root() const { return 0; }
    // Whether node is in the tree (a placeholder while its folder is not
    // listed).
    bool Exists(Node node) const;
    // The folder that node is under; kNoNode for the root.
    Node Parent(Node node) const;
    // node's place among its parent's rows (a placeholder is first).
    std::size_t Position(Node node) const;
    // node's rows: its placeholder, where it has one, then its folders.
    std::size_t ChildCount(Node node) const;
    Node Child(Node node, std::size_t position) const;
    RowState State(Node node) const;
    // The folder's name as the file system has it ("" for a placeholder).
    const std::string& Name(Node node) const;
    // The name as the user sees it.
    const std::string& Shown(Node node) const;
    // The folder's path from "/"; "" for a placeholder or a new folder.
    std::string Path(Node node) const;
    // The folder named name among node's rows; kNoNode where none is. The
    // rows of a listing given in an order are searched by halves.
    Node FindChild(Node node, const std::string& name) const;

    // The first of count of node's rows from position from on whose shown
    // name begins with prefix, both compared as the toolkit's own search
    // compares them: case folded, in compatibility decomposition (so "É"
    // typed finds "é" however it is composed, and "ss" finds "ß");
    // ChildCount(node) where none of them does. For type-ahead, a part of a
    // big folder at a time.
    std::size_t FindShown(Node node, std::size_t from, std::size_t count, const std::string& prefix) const;

    // Adds the folder name (shown as shown) at the end of parent's rows,
    // unlisted, with its placeholder.
    Node AddFolder(Node parent, const std::string& name, const std::string& shown);
    // Adds the row of a folder being named under parent, at the end.
    Node AddNewFolder(Node parent, const std::string& shown);
    // Shows node under the name shown (a new folder's name as typed).
    void SetShown(Node node, const std::string& shown);
    // Takes node (and what is under it) out of the tree.
    void Remove(Node node);
    // Takes rows out, the last first and each told to the observer, then
    // gives the memory of the rows gone back to the system, until timeUp
    // says so (asked between steps) or only the root is left: false once it
    // is. So that a view's records of a big tree, and the tree's own, go a
    // part at a time, not all at once when the view goes.
    bool RemoveSome(const std::function<bool()>& timeUp);

    // Asks the lister for node's folders, once: its placeholder says that it
    // is being read. False where node was not unlisted, or listings have
    // stopped.
    bool List(Node node);
    // The lister's answer for id: the names and each as the user sees it,
    // the names in order where order is given. Dropped where the node is
    // gone or the answer is not awaited.
    void Listed(unsigned id, std::vector<std::string> names, std::vector<std::string> shown, Order order = nullptr);
    // Whether listings' rows wait to go in.
    bool HasRowsWaiting() const { return !fillings_.empty(); }
    // Puts waiting rows in, in order, a batch at a time, until timeUp says
    // so (asked between batches) or all are in. Where a folder's last rows
    // are in, its placeholder goes and it is listed; filled is told so.
    void Fill(const std::function<bool()>& timeUp, const std::function<void(Node)>& filled);
    // Ends every listing awaited and every filling, and asks the lister
    // and discard nothing more (they may be gone while the rows are handed
    // back): the rows in stay.
    void StopListings();

private:
    // A folder's placeholder is no node of its own: its folder's number
    // with this bit set, there while the folder is unlisted or listing.
    static constexpr Node kPlaceholderBit = 0x80000000u;
    struct Entry {
        Node parent = kNoNode;
        std::uint32_t index = 0;  // in the parent's children
        RowState state = RowState::Unlisted;
        bool alive = false;  // made by NewNode, not yet gone
        std::string name;
        std::string shown;  // "" where it is name
        std::vector<Node> children;
    };
    static bool IsPlaceholder(Node node) { return (node & kPlaceholderBit) != 0; }
    static Node FolderOf(Node placeholder) { return placeholder & ~kPlaceholderBit; }
    bool HasPlaceholder(Node node) const;
    struct Filling {
        Node node;
        std::vector<std::string> names, shown;
        Order order;
        std::size_t next;  // names[next...] are still to go in
    };
    // A folder's rows children[begin, end) in order, from its listing.
    struct Run {
        std::uint32_t begin = 0, end = 0;
        Order order = nullptr;
    };

    // The entries by node, in blocks of a fixed size that never move once
    // made: a listing's rows go in after a million others without moving
    // them, which growing one array would do (a million entries moved, for
    // each folder listed after a big one). Each block is mapped from the
    // system on its own, so that it goes back whole once released, a block
    // at a time: from malloc's heap it would go back only as malloc is
    // asked to trim it, all at once (a fifth of a second after a million
    // rows).
    class Entries {
    public:
        Entries() = default;
        ~Entries();
        Entries(const Entries&) = delete;
        Entries& operator=(const Entries&) = delete;

        // node's entry, which must be in a block still held.
        Entry& operator[](Node node) { return blocks_[node >> kBlockBits][node & kBlockMask]; }
        const Entry& operator[](Node node) const { return blocks_[node >> kBlockBits][node & kBlockMask]; }
        // node's entry; nullptr where there is none, or its block is released.
        const Entry* Find(Node node) const;
        std::size_t size() const { return size_; }
        // A new entry at the end, not alive.
        Entry& emplace_back();
        // Releases the last block still held but the first, none of whose
        // entries may be alive; false where only the first is left.
        bool ReleaseLast();

    private:
        // 1,024 entries (some 100 KB): a block made or released among the
        // rows going in or out holds the thread under a millisecond.
        static constexpr unsigned kBlockBits = 10;
        static constexpr Node kBlockMask = (Node(1) << kBlockBits) - 1;
        static constexpr std::size_t kBlockBytes = (std::size_t(kBlockMask) + 1) * sizeof(Entry);
        static Entry* NewBlock();
        static void Release(Entry* block);
        std::vector<Entry*> blocks_;  // nullptr where released
        std::size_t size_ = 0;
    };

    Node NewNode(Node parent, RowState state, const std::string& name, const std::string& shown);
    void Forget(Node node);

    Lister lister_;
    std::string reading_;
    Observer* observer_ = nullptr;
    Discard discard_;
    Entries nodes_;
    std::unordered_map<Node, Run> runs_;               // by folder, for those listed in order
    std::vector<std::pair<unsigned, Node>> listings_;  // awaited answers by id
    unsigned nextListing_ = 0;
    std::deque<Filling> fillings_;
};

}  // namespace TravaneTool
