#include "FolderTree.h"

#include <glib.h>
#include <sys/mman.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "FolderText.h"

// The leak checker finds what is still reachable by looking through the
// heap, the stacks and the data of the program, not through memory mapped
// by hand: the entries' blocks are shown to it.
#if defined(__SANITIZE_ADDRESS__)
#define PLEXT_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLEXT_LEAK_CHECKED 1
#endif
#endif
#ifdef PLEXT_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace TravaneTool {

FolderTree::FolderTree(Lister lister, std::string reading) : lister_(std::move(lister)), reading_(std::move(reading))
{
    NewNode(kNoNode, RowState::Unlisted, "/", "");
}

bool FolderTree::HasPlaceholder(Node node) const
{
    const RowState state = nodes_[node].state;
    return state == RowState::Unlisted || state == RowState::Listing;
}

bool FolderTree::Exists(Node node) const
{
    const Node folder = FolderOf(node);
    const Entry* entry = nodes_.Find(folder);
    if (!entry || !entry->alive) return false;
    return !IsPlaceholder(node) || HasPlaceholder(folder);
}

FolderTree::Node FolderTree::Parent(Node node) const
{
    return IsPlaceholder(node) ? FolderOf(node) : nodes_[node].parent;
}

std::size_t FolderTree::Position(Node node) const
{
    if (IsPlaceholder(node)) return 0;
    const Entry& entry = nodes_[node];
    return entry.index + (entry.parent != kNoNode && HasPlaceholder(entry.parent) ? 1 : 0);
}

std::size_t FolderTree::ChildCount(Node node) const
{
    if (IsPlaceholder(node)) return 0;
    return nodes_[node].children.size() + (HasPlaceholder(node) ? 1 : 0);
}

FolderTree::Node FolderTree::Child(Node node, std::size_t position) const
{
    if (HasPlaceholder(node)) {
        if (position == 0) return node | kPlaceholderBit;
        --position;
    }
    return nodes_[node].children[position];
}

FolderTree::RowState FolderTree::State(Node node) const
{
    return IsPlaceholder(node) ? RowState::Placeholder : nodes_[node].state;
}

const std::string& FolderTree::Name(Node node) const
{
    static const std::string none;
    return IsPlaceholder(node) ? none : nodes_[node].name;
}

const std::string& FolderTree::Shown(Node node) const
{
    static const std::string none;
    if (IsPlaceholder(node)) return nodes_[FolderOf(node)].state == RowState::Listing ? reading_ : none;
    const Entry& entry = nodes_[node];
    return entry.shown.empty() ? entry.name : entry.shown;
}

std::string FolderTree::Path(Node node) const
{
    if (IsPlaceholder(node) || nodes_[node].state == RowState::NewFolder) return "";
    std::vector<Node> way;
    for (Node at = node; at != Root(); at = nodes_[at].parent) way.push_back(at);
    std::string path = "/";
    for (auto at = way.rbegin(); at != way.rend(); ++at) path = ChildPath(path, nodes_[*at].name);
    return path;
}

FolderTree::Node FolderTree::FindChild(Node node, const std::string& name) const
{
    const std::vector<Node>& children = nodes_[node].children;
    // A listing's rows in order are searched by halves (a million of them
    // one by one would hold the thread some 15 ms); the others, those made
    // or found since, one by one.
    const auto found = runs_.find(node);
    const Run run = found != runs_.end() ? found->second : Run{};
    if (run.order) {
        const auto begin = children.begin() + run.begin, end = children.begin() + run.end;
        const auto at = std::lower_bound(begin, end, name, [this, &run](Node child, const std::string& sought) {
            return run.order(nodes_[child].name, sought);
        });
        if (at != end && nodes_[*at].name == name) return *at;
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (index == run.begin) index = run.end;
        if (index == children.size()) break;
        const Node child = children[index];
        if (nodes_[child].state != RowState::NewFolder && nodes_[child].name == name) return child;
    }
    return kNoNode;
}

namespace {

// text as type-ahead compares it: in compatibility decomposition, its case
// folded, as the toolkit's own search compares names; "" for text that is no
// UTF-8.
std::string Folded(const std::string& text)
{
    gchar* normal = g_utf8_normalize(text.data(), gssize(text.size()), G_NORMALIZE_ALL);
    if (!normal) return "";
    gchar* folded = g_utf8_casefold(normal, -1);
    std::string result = folded;
    g_free(folded);
    g_free(normal);
    return result;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// Whether text, folded, begins with folded. Text all in ASCII folds to
// itself with A to Z lowered, which is compared as it stands: most names
// are, and a big folder's search then makes no copy of each.
bool BeginsWithFolded(const std::string& text, const std::string& folded)
{
    if (!IsAscii(text)) return Folded(text).compare(0, folded.size(), folded) == 0;
    if (text.size() < folded.size()) return false;
    for (std::size_t i = 0; i < folded.size(); ++i)
        if (g_ascii_tolower(text[i]) != folded[i]) return false;
    return true;
}

}  // namespace

std::size_t FolderTree::FindShown(Node node, std::size_t from, std::size_t count, const std::string& prefix) const
{
    const std::size_t rows = ChildCount(node);
    const std::size_t end = std::min(rows, from + count);
    const std::string folded = Folded(prefix);
    if (folded.empty() && !prefix.empty()) return rows;
    for (std::size_t position = from; position < end; ++position) {
        const Node child = Child(node, position);
        if (!IsPlaceholder(child) && BeginsWithFolded(Shown(child), folded)) return position;
    }
    return rows;
}

FolderTree::Entry* FolderTree::Entries::NewBlock()
{
    // Its pages are all written at once below: taken in one call, rather
    // than a fault for each.
    void* memory =
        mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    auto* block = static_cast<Entry*>(memory);
    std::uninitialized_default_construct_n(block, std::size_t(kBlockMask) + 1);
#ifdef PLEXT_LEAK_CHECKED
    __lsan_register_root_region(block, kBlockBytes);
#endif
    return block;
}

void FolderTree::Entries::Release(Entry* block)
{
    std::destroy_n(block, std::size_t(kBlockMask) + 1);
#ifdef PLEXT_LEAK_CHECKED
    __lsan_unregister_root_region(block, kBlockBytes);
#endif
    munmap(block, kBlockBytes);
}

FolderTree::Entries::~Entries()
{
    for (Entry* block : blocks_)
        if (block) Release(block);
}

const FolderTree::Entry* FolderTree::Entries::Find(Node node) const
{
    if (node >= size_) return nullptr;
    const Entry* block = blocks_[node >> kBlockBits];
    return block ? &block[node & kBlockMask] : nullptr;
}

FolderTree::Entry& FolderTree::Entries::emplace_back()
{
    const std::size_t index = size_ >> kBlockBits;
    if (index == blocks_.size()) blocks_.push_back(nullptr);
    // (A block released and then written again is made afresh, its earlier
    // entries not alive.)
    if (!blocks_[index]) blocks_[index] = NewBlock();
    return (*this)[Node(size_++)];
}

bool FolderTree::Entries::ReleaseLast()
{
    for (std::size_t index = blocks_.size(); index-- > 1;) {
        if (!blocks_[index]) continue;
        Release(blocks_[index]);
        blocks_[index] = nullptr;
        return true;
    }
    return false;
}

FolderTree::Node FolderTree::NewNode(Node parent, RowState state, const std::string& name, const std::string& shown)
{
    const Node node = Node(nodes_.size());
    Entry& entry = nodes_.emplace_back();
    entry.parent = parent;
    entry.alive = true;
    entry.state = state;
    entry.name = name;
    if (shown != name) entry.shown = shown;
    if (parent != kNoNode) {
        std::vector<Node>& siblings = nodes_[parent].children;
        entry.index = std::uint32_t(siblings.size());
        siblings.push_back(node);
    }
    return node;
}

FolderTree::Node FolderTree::AddFolder(Node parent, const std::string& name, const std::string& shown)
{
    const Node node = NewNode(parent, RowState::Unlisted, name, shown);
    if (observer_) observer_->Inserted(node);
    return node;
}

FolderTree::Node FolderTree::AddNewFolder(Node parent, const std::string& shown)
{
    const Node node = NewNode(parent, RowState::NewFolder, "", shown);
    if (observer_) observer_->Inserted(node);
    return node;
}

void FolderTree::SetShown(Node node, const std::string& shown)
{
    Entry& entry = nodes_[node];
    entry.shown = shown != entry.name ? shown : "";  // (a new folder has no name yet)
    if (observer_) observer_->Changed(node);
}

void FolderTree::Remove(Node node)
{
    if (IsPlaceholder(node) || node == Root() || !Exists(node)) return;
    const Node parent = nodes_[node].parent;
    const std::size_t position = Position(node);
    std::vector<Node>& siblings = nodes_[parent].children;
    const std::size_t index = nodes_[node].index;
    siblings.erase(siblings.begin() + std::ptrdiff_t(index));
    // Its folder's rows in order stay in order, one fewer.
    if (const auto found = runs_.find(parent); found != runs_.end()) {
        Run& run = found->second;
        if (index < run.begin) --run.begin;
        if (index < run.end) --run.end;
    }
    for (std::size_t i = index; i < siblings.size(); ++i) nodes_[siblings[i]].index = std::uint32_t(i);
    Forget(node);
    if (observer_) observer_->Deleted(parent, position);
}

bool FolderTree::RemoveSome(const std::function<bool()>& timeUp)
{
    // The last row of the deepest last folder goes first: a folder goes
    // once it holds no folder, its placeholder with it.
    Node at = Root();
    for (;;) {
        const std::size_t rows = ChildCount(at);
        const Node last = rows ? Child(at, rows - 1) : kNoNode;
        if (last != kNoNode && !IsPlaceholder(last)) {
            if (!nodes_[last].children.empty()) {
                at = last;
                continue;
            }
            Remove(last);
        } else if (at == Root()) {
            // Only the root is left: the memory of the rows gone goes back
            // to the system, a block at a time.
            if (!nodes_.ReleaseLast()) return false;
        } else {
            const Node up = Parent(at);
            Remove(at);
            at = up;
        }
        if (timeUp()) return true;
    }
}

void FolderTree::Forget(Node node)
{
    // Its rows go with it; their memory too.
    std::vector<Node> gone{node};
    while (!gone.empty()) {
        const Node at = gone.back();
        Entry& entry = nodes_[at];
        gone.pop_back();
        entry.alive = false;
        if (!runs_.empty()) runs_.erase(at);
        gone.insert(gone.end(), entry.children.begin(), entry.children.end());
        std::vector<Node>().swap(entry.children);
        std::string().swap(entry.name);
        std::string().swap(entry.shown);
    }
}

bool FolderTree::List(Node node)
{
    if (!lister_ || IsPlaceholder(node) || !Exists(node) || nodes_[node].state != RowState::Unlisted) return false;
    nodes_[node].state = RowState::Listing;
    // Its placeholder now says that it is being read.
    if (observer_) observer_->Changed(node | kPlaceholderBit);
    const unsigned id = nextListing_++;
    listings_.emplace_back(id, node);
    lister_(id, Path(node));
    return true;
}

void FolderTree::Listed(unsigned id, std::vector<std::string> names, std::vector<std::string> shown, Order order)
{
    const auto found = std::find_if(listings_.begin(), listings_.end(), [id](const std::pair<unsigned, Node>& listing) {
        return listing.first == id;
    });
    if (found == listings_.end()) return;
    const Node node = found->second;
    listings_.erase(found);
    if (!Exists(node) || nodes_[node].state != RowState::Listing) return;
    shown.resize(names.size());
    fillings_.push_back({node, std::move(names), std::move(shown), order, 0});
}

void FolderTree::Fill(const std::function<bool()>& timeUp, const std::function<void(Node)>& filled)
{
    // Rows go in after the placeholder, which stays first and says
    // "Reading…" until the last is in.
    constexpr std::size_t kBatch = 64;
    while (!fillings_.empty()) {
        Filling& filling = fillings_.front();
        const Node node = filling.node;
        if (Exists(node) && nodes_[node].state == RowState::Listing) {
            std::vector<Node>& children = nodes_[node].children;
            if (filling.next == 0) {
                // Room for all of them at once, rather than again and again.
                children.reserve(children.size() + filling.names.size());
                if (filling.order) {
                    const auto start = std::uint32_t(children.size());
                    runs_[node] = {start, start, filling.order};
                }
            }
            while (filling.next < filling.names.size()) {
                // The rows in order run on while nothing else comes
                // between two batches.
                Run* run = filling.order ? &runs_[node] : nullptr;
                if (run && run->end != children.size()) run = nullptr;
                const std::size_t end = std::min(filling.names.size(), filling.next + kBatch);
                for (; filling.next < end; ++filling.next)
                    AddFolder(node, filling.names[filling.next], filling.shown[filling.next]);
                if (run) run->end = std::uint32_t(children.size());
                if (filling.next < filling.names.size() && timeUp()) return;
            }
            nodes_[node].state = RowState::Listed;
            if (observer_) observer_->Deleted(node, 0);
        }
        if (discard_) discard_(std::move(filling.names), std::move(filling.shown));
        fillings_.pop_front();
        if (Exists(node)) filled(node);
        if (timeUp()) return;
    }
}

void FolderTree::StopListings()
{
    listings_.clear();
    fillings_.clear();
    lister_ = nullptr;
    discard_ = nullptr;
}

}  // namespace TravaneTool
