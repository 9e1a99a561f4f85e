//===- ClangRecords.cpp - clang's front end: what each object's source recorded ===//

#include "ClangRecords.h"

#include "ObjectDigest.h"
#include "RecordFormat.h"

#include <fcntl.h>
#include <gelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

// What a part of a record says, hashed: each text by the standard library's
// hash of its bytes, mixed into the whole (the digests live only as long as
// the run that compares them).
class Hash {
public:
    Hash& Text(std::string_view text)
    {
        value_ = (value_ ^ std::hash<std::string_view>{}(text)) * 1099511628211ull + text.size();
        return *this;
    }
    // Never 0, which stands for "not recorded".
    std::uint64_t Value() const { return value_ | 1; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

// A record's number, whole: nothing else in its field.
template <typename Number> bool Read(std::string_view field, Number& value)
{
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    return !field.empty() && error == std::errc() && at == end;
}

using record::Split;
using record::Unescaped;

// The output that an object's recorded command line names (-o), where it
// records one (-frecord-command-line).
std::string RecordedOutput(Elf* elf)
{
    std::size_t names = 0;
    if (elf_getshdrstrndx(elf, &names) != 0) {
        return {};
    }
    for (Elf_Scn* section = elf_nextscn(elf, nullptr); section != nullptr; section = elf_nextscn(elf, section)) {
        GElf_Shdr header;
        const char* name = gelf_getshdr(section, &header) ? elf_strptr(elf, names, header.sh_name) : nullptr;
        if (name == nullptr || std::string_view(name) != ".GCC.command.line") {
            continue;
        }
        const Elf_Data* data = elf_getdata(section, nullptr);
        if (data == nullptr || data->d_buf == nullptr) {
            return {};
        }
        std::istringstream words(std::string(static_cast<const char*>(data->d_buf), data->d_size));
        for (std::string word; words >> word;) {
            if (word == "-o" && words >> word) {
                return word;
            }
        }
    }
    return {};
}

// Digests, each held once: a table of open addresses, as the library's
// records name a million copies of some ten thousand definitions (kept small,
// and so in the cache, by growing as it fills).
class DigestSet {
public:
    void Insert(std::uint64_t digest)
    {
        if (digest == 0) {
            size_ += zero_ ? 0 : 1;
            zero_ = true;
            return;
        }
        std::uint64_t& slot = slots_[Find(digest)];
        if (slot == 0) {
            slot = digest;
            if (++size_ * 2 > slots_.size()) {
                Grow();
            }
        }
    }
    bool Contains(std::uint64_t digest) const { return digest == 0 ? zero_ : slots_[Find(digest)] == digest; }
    std::size_t Size() const { return size_; }

private:
    // The slot that holds the digest, or the empty one where it goes.
    std::size_t Find(std::uint64_t digest) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>((digest * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (slots_[at] != 0 && slots_[at] != digest) {
            at = (at + 1) & mask;
        }
        return at;
    }
    void Grow()
    {
        std::vector<std::uint64_t> old(slots_.size() * 2);
        old.swap(slots_);
        for (const std::uint64_t digest : old) {
            if (digest != 0) {
                slots_[Find(digest)] = digest;
            }
        }
    }

    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(std::size_t{1} << 12);  // 0: empty
    std::size_t size_ = 0;
    bool zero_ = false;
};

class Reader {
public:
    Reader(Copies& link, Paths& paths) : link_(link), paths_(paths) {}

    void Input(const std::string& input)
    {
        const int fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            Unreadable(input, "cannot be read: " + std::string(std::strerror(errno)));
            return;
        }
        // (An object of clang's intermediate code, for optimising at the link,
        // is recorded as any.)
        char head[4] = {};
        if (pread(fd, head, sizeof head, 0) == sizeof head && std::memcmp(head, "BC\xc0\xde", 4) == 0) {
            close(fd);
            Object(input, input + ".odr", FileDigest(input));
            return;
        }
        Elf* elf = elf_begin(fd, ELF_C_READ_MMAP, nullptr);
        if (elf == nullptr || (elf_kind(elf) != ELF_K_AR && elf_kind(elf) != ELF_K_ELF)) {
            Unreadable(input, "is neither an ELF object nor an archive, so nothing in it can be judged");
        } else if (elf_kind(elf) == ELF_K_ELF) {
            GElf_Ehdr header;
            if (gelf_getehdr(elf, &header) == nullptr) {
                Unreadable(input, "cannot be read as ELF: " + std::string(elf_errmsg(-1)));
            } else if (header.e_type == ET_REL) {
                Object(input, input + ".odr", FileDigest(input));
            }  // (A shared library that the link names is none of its objects.)
        } else {
            for (Elf* member = elf_begin(fd, ELF_C_READ_MMAP, elf); member != nullptr;
                 member = elf_begin(fd, ELF_C_READ_MMAP, elf)) {
                const Elf_Arhdr* header = elf_getarhdr(member);
                const std::string named = input + '(' + (header != nullptr ? header->ar_name : "?") + ')';
                // (The archive's own members, its symbol table and long names, are
                // named from '/'.)
                const bool own = header == nullptr || header->ar_name[0] == '/';
                if (!own && elf_kind(member) != ELF_K_ELF) {
                    Unreadable(named, "is not an ELF object, so the object whose record it is cannot be found");
                } else if (!own) {
                    const std::string output = RecordedOutput(member);
                    if (output.empty()) {
                        Unreadable(named,
                                   "does not record the command that compiled it (-frecord-command-line), "
                                   "so its record of its definitions cannot be found");
                    } else {
                        std::size_t size = 0;
                        const char* bytes = elf_rawfile(member, &size);
                        Object(named,
                               output + ".odr",
                               bytes != nullptr ? std::optional(ObjectDigest({bytes, size})) : std::nullopt);
                    }
                }
                elf_next(member);
                elf_end(member);
            }
        }
        elf_end(elf);
        close(fd);
    }

private:
    void Unreadable(const std::string& input, const std::string& why)
    {
        link_.unreadable.emplace_back(Diagnostic{{paths_.Named(input)}, Severity::Error, "the input " + why});
    }

    // (digest: the object's, as its record's last line names it.)
    void Object(const std::string& input, const std::string& record, const std::optional<std::string>& digest)
    {
        std::string& text = text_;
        if (!Whole(record, text)) {
            Unreadable(input,
                       "holds no record of its definitions (" + paths_.Named(record) +
                           "): its source was not compiled with the plugin that records them, or the record "
                           "was removed since its compile, so it cannot be judged");
            return;
        }
        const std::string_view all(text);
        std::size_t next = 0;
        // The next line, without its end; none at the text's end (a last
        // line without its end is one cut short).
        const auto nextLine = [&](std::string_view& line) {
            const std::size_t end = all.find('\n', next);
            if (end == std::string_view::npos) {
                line = all.substr(std::min(next, all.size()));
                next = all.size();
                return false;
            }
            line = all.substr(next, end - next);
            next = end + 1;
            return true;
        };
        std::string_view line;
        if (!nextLine(line) || line != record::kFormat) {
            Unreadable(input,
                       "has a record of its definitions in a format that the check does not read: " +
                           paths_.Named(record));
            return;
        }
        // The object's definitions, kept only where its record reads to its
        // end: a record cut short or spoilt is named, and what it held is not
        // compared.
        const std::size_t object = link_.objects.size();
        std::string source;
        std::vector<std::pair<std::string, Copy>> copies;
        copies.reserve(1024);
        std::vector<std::pair<std::string, Declaration>> declarations;
        Hash layout, tokens, shared, types;
        const auto close = [&] {
            if (!copies.empty()) {
                Copy& copy = copies.back().second;
                copy.layout = copy.layout != 0 ? layout.Value() : 0;
                copy.tokens = copy.tokens != 0 ? tokens.Value() : 0;
                copy.types = copy.types != 0 ? types.Value() : 0;
                copy.shared = shared.Value();
            }
        };
        bool ended = false;
        bool cut = false;
        pending_.clear();
        std::vector<std::string_view> fields;
        while (true) {
            const std::size_t at = next;
            if (!nextLine(line)) {
                cut = true;
                break;
            }
            if (line.empty()) {
                continue;
            }
            const char what = line[0];
            if (what == 'E' && line.size() == 1) {
                ended = true;
                break;
            }
            if (what == 'K' && line.size() >= 2 && line[1] == '\t') {  // (the most of a record, hashed as it stands)
                if (copies.empty()) {
                    break;
                }
                tokens.Text(line.substr(2));
                copies.back().second.tokens = 1;
                continue;
            }
            if (what == 'Y' && line.size() >= 2 && line[1] == '\t') {  // (compared as it stands)
                if (copies.empty()) {
                    break;
                }
                types.Text(line.substr(2));
                copies.back().second.types = 1;
                continue;
            }
            if (what == 'N') {  // (thousands of digests: read as they stand)
                if (!Digests(line.substr(1))) {
                    break;
                }
                continue;
            }
            Split(line, fields);
            if (what == 'X') {
                Declaration declared;
                if ((fields.size() != 6 && fields.size() != 7) || !Read(fields[4], declared.place.line) ||
                    (fields.size() == 7 && fields[6] != "any-bound")) {
                    break;
                }
                declared.object = object;
                declared.name = Unescaped(fields[2]);
                declared.place.file = paths_.Named(Unescaped(fields[3]));
                declared.type = Unescaped(fields[5]);
                declared.anyBound = fields.size() == 7;
                declarations.emplace_back(Unescaped(fields[1]), std::move(declared));
                continue;
            }
            if (what == 'O' || what == 'D') {
                if (what == 'O' && fields.size() == 2 && copies.empty()) {
                    source = paths_.Named(Unescaped(fields[1]));
                    continue;
                }
                Copy copy;
                if (what != 'D' || fields.size() != 6 || !Read(fields[5], copy.place.line)) {
                    break;
                }
                close();
                copy.object = object;
                copy.kind = fields[2];
                copy.name = Unescaped(fields[3]);
                copy.place.file = paths_.Named(Unescaped(fields[4]));
                copy.offset = at;
                copies.emplace_back(Unescaped(fields[1]), std::move(copy));
                layout = tokens = shared = types = Hash();
                continue;
            }
            if (copies.empty()) {
                break;  // (a definition's fact before any definition)
            }
            Copy& copy = copies.back().second;
            unsigned long number = 0;
            if (what == 'L' && fields.size() == 3 && Read(fields[2], number)) {
                continue;  // (a token's place, read again where it clashes)
            }
            if (what == 'T' && (fields.size() == 2 || fields.size() == 3)) {
                copy.written = Unescaped(fields[1]);
                copy.type = Unescaped(fields.back());
            } else if (what == 'A' && fields.size() == 2) {
                if (!Read(fields[1], copy.align)) {
                    break;
                }
            } else if (what == 'I' && fields.size() == 2) {
                copy.storage = fields[1];
            } else if ((what == 'S' && fields.size() == 3) || (what == 'M' && fields.size() == 2)) {
                layout.Text(line);
                copy.layout = 1;
            } else if (what == 'R' && fields.size() == 6 && fields[1] == "own" && !fields[3].empty() &&
                       !fields[4].empty()) {
                (fields[5] == "header-constant" ? copy.ownHeaderConstant : copy.ownOther) = true;
                const char* article =
                    std::string_view("aeiou").find(fields[3].front()) != std::string_view::npos ? "an " : "a ";
                std::string own = std::string(fields[2]) + " `" + Unescaped(fields[4]) + "`, " + article +
                                  std::string(fields[3]) + " of each source's own";
                if (std::find(copy.own.begin(), copy.own.end(), own) == copy.own.end()) {
                    copy.own.push_back(std::move(own));
                }
            } else if (what == 'R' && fields.size() == 4 && fields[1] == "value") {
                shared.Text(fields[2]).Text(fields[3]);
            } else if (what == 'R' && fields.size() == 5 && fields[1] == "means") {
                shared.Text(fields[3]).Text(fields[4]);
            } else if (what == 'R' && (fields.size() == 6 || fields.size() == 8) && fields[1] == "shared") {
                shared.Text(fields[2]).Text(fields[5]);
                if (fields.size() == 8) {
                    shared.Text(fields[6]).Text(fields[7]);
                }
            } else {
                break;
            }
        }
        if (!ended) {
            // (A line that the file's end cuts is the record cut short.)
            Unreadable(input,
                       (cut ? std::string("has a record of its definitions that ends before its end line (E): ")
                            : "has a record of its definitions that cannot be read past its line `" + Unescaped(line) +
                                  "`: ") +
                           paths_.Named(record));
            return;
        }
        // The record is the object's where it was written for it: a record
        // left beside another object would judge code that is not linked.
        if (!nextLine(line) || !line.starts_with(::record::kDigestLine)) {
            Unreadable(input,
                       "has a record of its definitions that does not name the object that it was written for "
                       "(it was not written by the build's compile): " +
                           paths_.Named(record));
            return;
        }
        if (!digest || line.substr(::record::kDigestLine.size()) != *digest) {
            Unreadable(input,
                       "has a record of its definitions that was written for another object, not for it (the "
                       "object was compiled or put there since, as by a compiler cache, and its record was not "
                       "made again): " +
                           paths_.Named(record));
            return;
        }
        close();
        link_.objects.push_back({record, source});
        for (const std::uint64_t digest : pending_) {
            unjudged_.Insert(digest);
        }
        for (auto& [key, copy] : copies) {
            link_.definitions[std::move(key)].push_back(std::move(copy));
        }
        for (auto& [key, declared] : declarations) {
            link_.declarations[std::move(key)].push_back(std::move(declared));
        }
    }

    // The digests of an N line (after its N), each after a tab, into
    // pending_; false where one is no number.
    bool Digests(std::string_view line)
    {
        const char* at = line.data();
        const char* const end = at + line.size();
        while (at != end) {
            std::uint64_t digest = 0;
            const auto [after, error] = *at == '\t' ? std::from_chars(at + 1, end, digest, 16)
                                                    : std::from_chars_result{at, std::errc::invalid_argument};
            if (error != std::errc() || (after != end && *after != '\t')) {
                return false;
            }
            pending_.push_back(digest);
            at = after;
        }
        return true;
    }

    // The file's text, read at once.
    static bool Whole(const std::string& path, std::string& text)
    {
        text.clear();
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        struct stat status {};
        // (Read straight into the text, which grows where the file has grown
        // since its size was taken.)
        std::size_t size = 0;
        if (fstat(fd, &status) == 0 && status.st_size > 0) {
            text.resize(static_cast<std::size_t>(status.st_size) + 1);
        }
        ssize_t got = 0;
        while (true) {
            if (size == text.size()) {
                text.resize(text.size() * 2 + (1 << 16));
            }
            got = read(fd, text.data() + size, text.size() - size);
            if (got > 0) {
                size += static_cast<std::size_t>(got);
            } else if (got == 0 || errno != EINTR) {
                break;
            }
        }
        text.resize(size);
        close(fd);
        return got == 0;
    }

public:
    // How many definitions in the system's headers no object recorded.
    std::size_t Unjudged() const
    {
        std::size_t recorded = 0;
        for (const auto& [key, copies] : link_.definitions) {
            recorded += unjudged_.Contains(record::KeyDigest(key)) ? 1 : 0;
        }
        return unjudged_.Size() - recorded;
    }

private:
    Copies& link_;
    Paths& paths_;
    std::string text_;                    // the record being read (one buffer for all: records are large)
    std::vector<std::uint64_t> pending_;  // its definitions that it did not record, until it is read whole
    DigestSet unjudged_;                  // every read record's
};

}  // namespace

Copies CopiesOfRecords(const std::vector<std::string>& inputs, Paths& paths)
{
    Copies link;
    elf_version(EV_CURRENT);
    Reader reader(link, paths);
    for (const std::string& input : inputs) {
        reader.Input(input);
    }
    link.unjudged = reader.Unjudged();
    return link;
}

RecordedDetail ReadDetail(const Copies& link, const Copy& copy, Paths& paths)
{
    RecordedDetail detail;
    std::ifstream file(link.objects[copy.object].record, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(copy.offset));
    std::string line;
    std::getline(file, line);  // (its D line)
    Place at;
    std::vector<std::string_view> fields;
    while (std::getline(file, line) && !line.empty() && line[0] != 'D' && line[0] != 'X' && line[0] != 'E') {
        Split(line, fields);
        switch (line[0]) {
        case 'S':
            if (fields.size() == 3) {
                detail.layout.push_back("a size of " + std::string(fields[1]) + " bytes, aligned to " +
                                        std::string(fields[2]));
            }
            break;
        case 'M':
            if (fields.size() == 2) {
                detail.layout.push_back(Unescaped(fields[1]));
            }
            break;
        case 'L':
            if (fields.size() == 3 && Read(fields[2], at.line)) {
                at.file = paths.Named(Unescaped(fields[1]));
            }
            break;
        case 'K': {
            const std::string_view tokens = std::string_view(line).substr(2);
            for (std::size_t from = 0; from < tokens.size();) {
                const std::size_t space = std::min(tokens.find(' ', from), tokens.size());
                if (space > from) {
                    detail.tokens.emplace_back(Unescaped(tokens.substr(from, space - from)), at);
                }
                from = space + 1;
            }
            break;
        }
        case 'R':
            if (fields.size() == 4 && fields[1] == "value") {
                detail.shared.push_back('`' + Unescaped(fields[2]) + "` of value " + Unescaped(fields[3]));
            } else if (fields.size() == 5 && fields[1] == "means") {
                detail.shared.push_back("the " + std::string(fields[2]) + " `" + Unescaped(fields[3]) + "` " +
                                        Unescaped(fields[4]));
            } else if ((fields.size() == 6 || fields.size() == 8) && fields[1] == "shared") {
                std::string said = '`' + Unescaped(fields[4]) + '`';
                if (fields.size() == 8 && !fields[6].empty()) {
                    said += ' ' + Unescaped(fields[6]);
                }
                detail.shared.push_back(std::move(said));
                detail.sharedTypes.push_back(fields.size() == 8 ? Unescaped(fields[7]) : std::string());
            }
            break;
        case 'Y':
            for (std::size_t at = 1; at < fields.size(); ++at) {
                detail.types.push_back(Unescaped(fields[at]));
            }
            break;
        default:
            break;
        }
    }
    return detail;
}
