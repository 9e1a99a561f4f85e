//===- ClangRecords.cpp - clang's front end: what each object's source recorded ===//

#include "ClangRecords.h"

#include "ModuleAssembly.h"
#include "RecordFormat.h"

#include <elf.h>
#include <fcntl.h>
#include <libelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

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

using record::Line;
using record::Read;
using record::Unescaped;

// Where an object holds its record: in the file `fd` at `offset`, of `size`
// bytes, or (of bitcode) as `decoded` from its module's assembly.
struct Held {
    int fd = -1;
    off_t offset = 0;
    std::size_t size = 0;
    const std::string* decoded = nullptr;
};

// `size` bytes of the file at `offset`, whole.
bool ReadAt(int fd, char* into, std::size_t size, off_t offset)
{
    for (std::size_t got = 0; got < size;) {
        const ssize_t now = pread(fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (now == 0 || (now < 0 && errno != EINTR)) {
            if (now == 0) {
                errno = EIO;  // (the file ends before)
            }
            return false;
        }
        got += now > 0 ? static_cast<std::size_t>(now) : 0;
    }
    return true;
}

// Bytes read from a file, in storage that only grows, and then without
// copying what it held or clearing what it gains: the read overwrites it.
struct Buffer {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

// The record where an object holds it, read whole from its file (not
// mapped: its pages are read once, and copying them costs less than mapping
// them one by one) into `buffer`; none where it cannot be read.
std::optional<std::string_view> ReadRecord(const Held& held, Buffer& buffer)
{
    if (held.decoded != nullptr) {
        return *held.decoded;
    }
    if (buffer.size < held.size) {
        buffer.size = std::max(held.size, buffer.size * 2);
        buffer.bytes.reset(new char[buffer.size]);
    }
    if (!ReadAt(held.fd, buffer.bytes.get(), held.size, held.offset)) {
        return std::nullopt;
    }
    return std::string_view(buffer.bytes.get(), held.size);
}

// Where an ELF object (of `size` bytes at `base` in the file, with its
// header) holds its record: its section of that name. Its section headers
// are read a few at a time, from the first, and a name only where a section
// could be the record's (the record's is among the first, as the
// compile's assembly makes it before the code): an object of thousands of
// sections costs a few reads. None where it holds none.
std::optional<Held> SectionOf(int fd, off_t base, std::size_t size, const Elf64_Ehdr& header)
{
    const auto at = [&](std::uint64_t offset) { return base + static_cast<off_t>(offset); };
    std::size_t count = header.e_shnum;
    std::size_t names = header.e_shstrndx;
    Elf64_Shdr sections[64];
    if (header.e_shoff == 0 || header.e_shoff > size ||
        !ReadAt(fd, reinterpret_cast<char*>(sections), sizeof sections[0], at(header.e_shoff))) {
        return std::nullopt;
    }
    // (Past 65279 sections, the first section's header holds the count and
    // the index of the names.)
    count = count == 0 ? sections[0].sh_size : count;
    names = names == SHN_XINDEX ? sections[0].sh_link : names;
    Elf64_Shdr strings;
    if (names >= count || count > (size - header.e_shoff) / sizeof(Elf64_Shdr) ||
        !ReadAt(fd, reinterpret_cast<char*>(&strings), sizeof strings, at(header.e_shoff + names * sizeof strings)) ||
        strings.sh_offset > size || strings.sh_size > size - strings.sh_offset) {
        return std::nullopt;
    }
    const std::string wanted = std::string(record::kSection) + '\0';
    std::string name(wanted.size(), '\0');
    for (std::size_t first = 0; first < count; first += std::size(sections)) {
        const std::size_t read = std::min(count - first, std::size(sections));
        if (!ReadAt(fd,
                    reinterpret_cast<char*>(sections),
                    read * sizeof sections[0],
                    at(header.e_shoff + first * sizeof sections[0]))) {
            return std::nullopt;
        }
        for (std::size_t n = 0; n < read; ++n) {
            const Elf64_Shdr& section = sections[n];
            if (section.sh_type == SHT_PROGBITS && (section.sh_flags & SHF_EXCLUDE) != 0 &&
                wanted.size() <= strings.sh_size && section.sh_name <= strings.sh_size - wanted.size() &&
                ReadAt(fd, name.data(), name.size(), at(strings.sh_offset + section.sh_name)) && name == wanted &&
                section.sh_offset <= size && section.sh_size <= size - section.sh_offset) {
                return Held{fd, at(section.sh_offset), section.sh_size, nullptr};
            }
        }
    }
    return std::nullopt;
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
    Reader(Copies& link, Paths& paths) : link_(link), paths_(paths)
    {
        // (A library's link reads some tens of thousands of definitions.)
        variants_.reserve(std::size_t{1} << 15);
        link_.definitions.reserve(std::size_t{1} << 15);
    }

    // (Each input stays open until the detail of the copies that differ is
    // read from its records.)
    ~Reader()
    {
        for (const int fd : fds_) {
            close(fd);
        }
    }

    void Input(const std::string& input)
    {
        const int fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || fstat(fd, &status) != 0) {
            Unreadable(input, "cannot be read: " + std::string(std::strerror(errno)));
            if (fd >= 0) {
                close(fd);
            }
            return;
        }
        fds_.push_back(fd);
        char head[8] = {};
        if (pread(fd, head, sizeof head, 0) != sizeof head || std::memcmp(head, "!<arch>\n", sizeof head) != 0) {
            Member(input, fd, 0, static_cast<std::size_t>(status.st_size), true);
            return;
        }
        // An archive's members, each where it lies in the archive.
        Elf* archive = elf_begin(fd, ELF_C_READ_MMAP, nullptr);
        if (archive == nullptr || elf_kind(archive) != ELF_K_AR) {
            Unreadable(input, "cannot be read as an archive: " + std::string(elf_errmsg(-1)));
            elf_end(archive);
            return;
        }
        for (Elf* member = elf_begin(fd, ELF_C_READ_MMAP, archive); member != nullptr;
             member = elf_begin(fd, ELF_C_READ_MMAP, archive)) {
            const Elf_Arhdr* header = elf_getarhdr(member);
            // (The archive's own members, its symbol table and long names, are
            // named from '/'.)
            if (header != nullptr && header->ar_name[0] != '/') {
                Member(input + '(' + header->ar_name + ')', fd, elf_getbase(member), header->ar_size, false);
            }
            elf_next(member);
            elf_end(member);
        }
        elf_end(archive);
    }

    // Once every record is read: the detail of the copies of each definition
    // whose copies differ in their layouts, tokens or what they refer to,
    // which the notes of its clash say.
    void Details()
    {
        for (auto& [key, copies] : link_.definitions) {
            if (Differ(copies, &Copy::layout) || Differ(copies, &Copy::tokens) || Differ(copies, &Copy::shared) ||
                Differ(copies, &Copy::types) || Differ(copies, &Copy::parameters)) {
                // (Copies whose facts are the same share their detail.)
                for (Copy& copy : copies) {
                    const auto same = std::find_if(copies.data(), &copy, [&](const Copy& other) {
                        return other.layout == copy.layout && other.tokens == copy.tokens &&
                               other.shared == copy.shared && other.types == copy.types &&
                               other.parameters == copy.parameters;
                    });
                    copy.detail = same != &copy ? same->detail : DetailOf(copy);
                }
            }
        }
    }

    // How many definitions in the system's headers no object recorded.
    std::size_t Unjudged() const
    {
        std::size_t recorded = 0;
        for (const auto& [key, copies] : link_.definitions) {
            recorded += unjudged_.Contains(record::Digest(key)) ? 1 : 0;
        }
        return unjudged_.Size() - recorded;
    }

private:
    using Definitions = decltype(Copies::definitions);

    // A copy as a D line says it, which other objects whose records hold
    // the same line hold too.
    struct Variant {
        std::string_view line;  // kept
        Definitions::value_type* definition;
        std::size_t index;  // in its copies
        std::size_t bytes;  // of its facts
    };
    // A copy that an object's record holds, until the record is read whole.
    struct Added {
        Definitions::value_type* definition;
        std::size_t index;
    };

    // What has been read of one copy's facts.
    struct Reading {
        Hash layout, tokens, shared, types, parameters;
        Place at;                  // of the tokens that follow, where its detail is read
        bool afterShared = false;  // the last line was a shared entity's, or what its declaration says
    };

    void Unreadable(const std::string& input, const std::string& why)
    {
        link_.unreadable.emplace_back(Diagnostic{{paths_.Named(input)}, Severity::Error, "the input " + why});
    }

    // A record that is there but cannot be used (spoilt, or of another
    // version of the plugin): named with how it is mended. The build would
    // not compile its source again by itself where the object is up to date,
    // and every later link would stop on it.
    void Unusable(const std::string& input, const std::string& why)
    {
        Unreadable(input, why);
        link_.unreadable.back().advice =
            "A record of definitions that the check cannot use is mended by removing its object: the next build "
            "compiles its source again, which writes the record into its object.";
    }

    // An object, or an archive's member (of `size` bytes at `base` in the
    // file): its record, where it holds one. A shared library that the link
    // is given (`alone`) is none of its objects.
    void Member(const std::string& input, int fd, off_t base, std::size_t size, bool alone)
    {
        Elf64_Ehdr header{};
        char* const magic = reinterpret_cast<char*>(header.e_ident);
        if (!ReadAt(fd, magic, std::min(size, sizeof header), base)) {
            header = {};
        }
        std::optional<Held> held;
        if (std::memcmp(magic, ELFMAG, SELFMAG) == 0) {
            if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
                header.e_shentsize != sizeof(Elf64_Shdr)) {
                Unreadable(input, "cannot be read as ELF: it is not an object of this platform");
                return;
            }
            if (alone && header.e_type != ET_REL) {
                return;
            }
            held = SectionOf(fd, base, size, header);
        } else if (std::memcmp(magic, "BC\xc0\xde", 4) == 0 || std::memcmp(magic, "\xde\xc0\x17\x0b", 4) == 0) {
            const std::optional<std::string_view> bitcode = ReadRecord(Held{fd, base, size, nullptr}, text_);
            const std::optional<std::string> assembly = bitcode ? ModuleAssembly(*bitcode) : std::nullopt;
            std::optional<std::string> record = assembly ? record::FromAssembly(*assembly) : std::nullopt;
            if (record) {
                held = Held{-1, 0, record->size(), &decoded_.emplace_back(std::move(*record))};
            }
        } else {
            Unreadable(input, "is neither an ELF object nor an archive, so nothing in it can be judged");
            return;
        }
        if (!held) {
            Unreadable(input,
                       "holds no record of its definitions: its source was not compiled with the plugin that "
                       "records them, so it cannot be judged");
            return;
        }
        const std::optional<std::string_view> text = ReadRecord(*held, text_);
        if (!text) {
            Unreadable(input, "cannot be read: " + std::string(std::strerror(errno)));
            return;
        }
        Object(input, *text, *held);
    }

    void Object(const std::string& input, std::string_view all, const Held& held)
    {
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
            Unusable(input, "has a record of its definitions in a format that the check does not read");
            return;
        }
        // The object's copies, each added to its definition's, kept only
        // where its record reads to its end: a record cut short or spoilt is
        // named, and what it held is taken back, not compared.
        const std::size_t object = link_.objects.size();
        std::string source;
        std::vector<Added>& added = added_;
        added.clear();
        std::vector<std::pair<std::string, Declaration>>& declarations = declarations_;
        declarations.clear();
        bool ended = false;
        bool cut = false;
        pending_.clear();
        read_.clear();
        while (true) {
            if (!nextLine(line)) {
                cut = true;
                break;
            }
            if (line.empty()) {
                continue;
            }
            // (Most D lines are another object's copy's, found by the line
            // alone: their facts are not read again, nor their fields.)
            if (Again(object, all, line, next)) {
                continue;
            }
            if (line[0] == record::Of(Line::Unrecorded).letter) {
                if (!record::ReadDigests(line, pending_)) {
                    break;
                }
                continue;
            }
            const record::LineKind* kind = record::Parse(line, fields_);
            if (kind == nullptr) {
                break;
            }
            if (kind->line == Line::End) {
                ended = true;
                break;
            }
            if (kind->line == Line::Source && added.empty()) {
                source = paths_.Named(Unescaped(fields_[0]));
                continue;
            }
            // (What the object declares follows its definitions' facts, as
            // its own: each object's, read whether or not another object
            // holds its definitions alike.)
            if (kind->line == Line::Declaration) {
                if (!Declared(object, declarations)) {
                    break;
                }
                continue;
            }
            // (A definition's fact outside any definition's facts cannot be
            // read.)
            if (kind->line != Line::Definition || !Definition(object, all, next, line, cut, added)) {
                break;
            }
        }
        if (!ended || next != all.size()) {
            // (Last first: the copies that it added are each its
            // definition's last.)
            for (auto taken = added.rbegin(); taken != added.rend(); ++taken) {
                std::vector<Copy>& copies = taken->definition->second;
                copies[taken->index].objects.pop_back();
                if (copies[taken->index].objects.empty()) {
                    copies.pop_back();
                }
                if (copies.empty()) {
                    link_.definitions.erase(taken->definition->first);
                }
            }
            // (A line that the file's end cuts is the record cut short.)
            Unusable(input,
                     ended ? std::string("has a record of its definitions that goes on past its end line (E)")
                     : cut ? std::string("has a record of its definitions that ends before its end line (E)")
                           : "has a record of its definitions that cannot be read past its line `" + Unescaped(line) +
                                 '`');
            return;
        }
        link_.objects.push_back({source});
        held_.push_back(held);
        for (const std::uint64_t digest : pending_) {
            unjudged_.Insert(digest);
        }
        variants_.insert(std::make_move_iterator(read_.begin()), std::make_move_iterator(read_.end()));
        for (auto& [key, declared] : declarations) {
            link_.declarations[std::move(key)].push_back(std::move(declared));
        }
    }

    // Whether `line` is the D line of a copy that another object's record
    // holds: then this object holds it too, and its facts (the same as that
    // copy's) are passed over.
    bool Again(std::size_t object, std::string_view all, std::string_view line, std::size_t& next)
    {
        if (line.size() < 2 || line[0] != 'D' || line[1] != '\t') {
            return false;
        }
        const auto same = variants_.find(LineHash(line));
        if (same == variants_.end() || same->second.line != line || same->second.bytes > all.size() - next) {
            return false;
        }
        same->second.definition->second[same->second.index].objects.push_back(object);
        added_.push_back({same->second.definition, same->second.index});
        next += same->second.bytes;
        return true;
    }

    // A D line (`line`, its fields in fields_) and its facts, which follow it
    // from `next`: a copy of its definition, read, or where another object
    // holds a copy of the same line (the same definition, at the same place,
    // with facts of the same bytes and digest), that copy, which this object
    // then holds too, without reading its facts again. False where they
    // cannot be read, with the line that cannot (or, `cut`, the record's end
    // before them).
    bool Definition(std::size_t object, std::string_view all, std::size_t& next, std::string_view& line, bool& cut,
                    std::vector<Added>& added)
    {
        const std::string_view head = line;
        Kind kind = Kind::Unknown;
        unsigned long at = 0;
        std::size_t bytes = 0;
        std::uint64_t digest = 0;
        if (!Read(fields_[1], kind) || !Read(fields_[4], at) || !Read(fields_[5], bytes) || !Read(fields_[6], digest)) {
            return false;
        }
        if (bytes > all.size() - next) {
            cut = true;
            return false;
        }
        const std::string_view facts = all.substr(next, bytes);
        if (!facts.empty() && facts.back() != '\n') {
            return false;
        }
        Copy copy;
        copy.kind = kind;
        copy.place.line = at;
        copy.objects = {object};
        copy.name = Unescaped(fields_[2]);
        copy.place.file = paths_.Named(Unescaped(fields_[3]));
        copy.offset = next;
        copy.bytes = bytes;
        Definitions::value_type& definition = *link_.definitions.try_emplace(Unescaped(fields_[0])).first;
        Reading reading;
        if (!Facts(facts, copy, reading, nullptr, line)) {
            if (definition.second.empty()) {
                link_.definitions.erase(definition.first);
            }
            return false;
        }
        copy.layout = copy.layout != 0 ? reading.layout.Value() : 0;
        copy.tokens = copy.tokens != 0 ? reading.tokens.Value() : 0;
        copy.types = copy.types != 0 ? reading.types.Value() : 0;
        copy.parameters = copy.parameters != 0 ? reading.parameters.Value() : 0;
        copy.shared = reading.shared.Value();
        definition.second.push_back(std::move(copy));
        added.push_back({&definition, definition.second.size() - 1});
        read_.emplace_back(LineHash(head), Variant{Keep(head), &definition, definition.second.size() - 1, bytes});
        next += bytes;
        return true;
    }

    // An X line (its fields in fields_): a function or variable that the
    // object declares but does not define, into `declarations`; false where
    // it cannot be read.
    bool Declared(std::size_t object, std::vector<std::pair<std::string, Declaration>>& declarations)
    {
        Declaration declared;
        if (!Read(fields_[3], declared.place.line) || (fields_.size() == 6 && fields_[5] != "any-bound")) {
            return false;
        }
        declared.object = object;
        declared.name = Unescaped(fields_[1]);
        declared.place.file = paths_.Named(Unescaped(fields_[2]));
        declared.type = Unescaped(fields_[4]);
        declared.anyBound = fields_.size() == 6;
        declarations.emplace_back(Unescaped(fields_[0]), std::move(declared));
        return true;
    }

    // A copy's facts, whole lines, into the copy, and into its detail where
    // that is read; false where a line is no fact of a definition (`line`).
    bool Facts(std::string_view facts, Copy& copy, Reading& reading, Detail* detail, std::string_view& line)
    {
        for (std::size_t from = 0; from < facts.size();) {
            const std::size_t end = std::min(facts.find('\n', from), facts.size());
            line = facts.substr(from, end - from);
            from = end + 1;
            const record::LineKind* kind = line.empty() ? nullptr : record::Parse(line, fields_);
            if (!line.empty() && (kind == nullptr || !Fact(*kind, line, copy, reading, detail))) {
                return false;
            }
        }
        return true;
    }

    // One line of a copy's facts (in fields_ after its head), into the copy,
    // and into its detail where that is read; false where it cannot be read.
    bool Fact(const record::LineKind& kind, std::string_view line, Copy& copy, Reading& reading, Detail* detail)
    {
        const std::vector<std::string_view>& fields = fields_;
        const bool declared = kind.line == Line::NoReturn || kind.line == Line::NoExcept ||
                              kind.line == Line::DefaultArgument || kind.line == Line::Attribute ||
                              kind.line == Line::ThreadLocal || kind.line == Line::DeclaredType;
        if (declared && !reading.afterShared) {
            return false;  // (what a declaration says of no entity)
        }
        reading.afterShared = declared || kind.line == Line::Shared;
        switch (kind.line) {
        case Line::Type:
            copy.written = Unescaped(fields.front());
            copy.type = Unescaped(fields.back());
            return true;
        case Line::Alignment:
            return Read(fields[0], copy.align);
        case Line::Storage:
            return Read(fields[0], copy.storage);
        case Line::Size:
        case Line::Base:
        case Line::Member:
        case Line::BitField:
        case Line::Underlying:
        case Line::Enumerator:
            reading.layout.Text(line);
            copy.layout = 1;
            return Layout(kind.line, detail);
        case Line::Place: {
            unsigned long number = 0;
            if (!Read(fields[1], number)) {
                return false;
            }
            if (detail != nullptr) {
                reading.at = {paths_.Named(Unescaped(fields[0])), number};
            }
            return true;
        }
        case Line::Tokens:
            reading.tokens.Text(fields[0]);
            copy.tokens = 1;
            for (std::size_t from = 0; detail != nullptr && from < fields[0].size();) {
                const std::size_t space = std::min(fields[0].find(' ', from), fields[0].size());
                if (space > from) {
                    detail->tokens.push_back({Unescaped(fields[0].substr(from, space - from)), reading.at});
                }
                from = space + 1;
            }
            return true;
        case Line::Expansion: {
            Expansion expansion;
            if (!Read(fields[1], expansion.first) || !Read(fields[2], expansion.count) ||
                !Read(fields[3], expansion.place.line)) {
                return false;
            }
            if (detail != nullptr) {
                expansion.macro = Unescaped(fields[0]);
                // (Its file: its first token's, or, where it expanded to
                // none, that of the tokens before it.)
                expansion.place.file = expansion.first < detail->tokens.size()
                                           ? detail->tokens[expansion.first].place.file
                                           : reading.at.file;
                detail->expansions.push_back(std::move(expansion));
            }
            return true;
        }
        case Line::Meaning:
            return Read(fields[0], copy.meaning) && copy.meaning != 0;
        case Line::CharSign:
            return Read(fields[0], copy.meanings.plainChar);
        case Line::U8Text:
            return Read(fields[0], copy.meanings.u8Text);
        case Line::WideChar:
            return Read(fields[0], copy.meanings.wideCharBytes) && copy.meanings.wideCharBytes != 0 &&
                   Read(fields[1], copy.meanings.wideChar);
        case Line::LongDouble:
            return Read(fields[0], copy.meanings.longDoubleBytes) && copy.meanings.longDoubleBytes != 0 &&
                   Read(fields[1], copy.meanings.longDoublePrecision);
        case Line::FloatingPoint:
            copy.floatingPoint.push_back(Unescaped(fields[0]));
            return true;
        case Line::Own: {
            Own own;
            if (!Read(fields[0], own.use) || !Read(fields[1], own.entity) || fields[2].empty() ||
                !Read(fields[3], own.declared)) {
                return false;
            }
            own.name = Unescaped(fields[2]);
            if (std::find(copy.own.begin(), copy.own.end(), own) == copy.own.end()) {
                copy.own.push_back(std::move(own));
            }
            return true;
        }
        case Line::Value:
            reading.shared.Text(fields[0]).Text(fields[1]);
            if (detail != nullptr) {
                detail->references.push_back(
                    {Refers::Value, Use::Uses, Entity::Variable, Unescaped(fields[0]), Unescaped(fields[1]), {}});
            }
            return true;
        case Line::Means: {
            Entity entity = Entity::Type;
            if (!Read(fields[0], entity)) {
                return false;
            }
            reading.shared.Text(fields[0]).Text(fields[1]).Text(fields[2]);
            if (detail != nullptr) {
                detail->references.push_back(
                    {Refers::Means, Use::Uses, entity, Unescaped(fields[1]), Unescaped(fields[2]), {}});
            }
            return true;
        }
        case Line::Shared: {
            Use use = Use::Uses;
            Entity entity = Entity::Type;
            if (!Read(fields[0], use) || !Read(fields[1], entity)) {
                return false;
            }
            reading.shared.Text(fields[0]).Text(fields[3]);
            if (detail != nullptr) {
                detail->references.push_back(
                    {Refers::Shared, use, entity, Unescaped(fields[2]), Unescaped(fields[3]), {}});
            }
            return true;
        }
        case Line::NoReturn:
        case Line::NoExcept:
        case Line::ThreadLocal:
            reading.shared.Text(kind.word);
            if (detail != nullptr) {
                detail->references.back().declared.push_back({kind.line == Line::NoReturn   ? Said::NoReturn
                                                              : kind.line == Line::NoExcept ? Said::NoExcept
                                                                                            : Said::ThreadLocal,
                                                              0,
                                                              {}});
            }
            return true;
        case Line::Attribute:
        case Line::DeclaredType:
            reading.shared.Text(kind.word).Text(fields[0]);
            if (detail != nullptr) {
                detail->references.back().declared.push_back(
                    {kind.line == Line::Attribute ? Said::Attribute : Said::Type, 0, Unescaped(fields[0])});
            }
            return true;
        case Line::TemplateParameter: {
            TemplateParameter parameter;
            if (!Read(fields[0], parameter.parameter) || (fields[2] != "pack" && fields[2] != "one")) {
                return false;
            }
            reading.parameters.Text(line);
            parameter.index = static_cast<unsigned>(++copy.parameters);
            if (detail != nullptr) {
                parameter.name = Unescaped(fields[1]);
                parameter.pack = fields[2] == "pack";
                parameter.type = Unescaped(fields[3]);
                parameter.defaultTo = Unescaped(fields[4]);
                detail->parameters.push_back(std::move(parameter));
            }
            return true;
        }
        case Line::Types:
            reading.types.Text(line);
            copy.types = 1;
            for (std::size_t at = 0; detail != nullptr && at < fields.size(); ++at) {
                detail->types.push_back(Unescaped(fields[at]));
            }
            return true;
        case Line::DefaultArgument: {
            unsigned argument = 0;
            if (!Read(fields[0], argument)) {
                return false;
            }
            reading.shared.Text(kind.word).Text(fields[0]).Text(fields[1]);
            if (detail != nullptr) {
                detail->references.back().declared.push_back({Said::DefaultArgument, argument, Unescaped(fields[1])});
            }
            return true;
        }
        default:
            return false;  // (a line that is no definition's fact)
        }
    }

    // A line of a layout (in fields_), into the detail where that is read;
    // false where a number in it is none.
    bool Layout(Line line, Detail* detail)
    {
        const std::vector<std::string_view>& fields = fields_;
        LayoutPart part;
        bool read = true;
        switch (line) {
        case Line::Size:
            part.part = Part::Size;
            read = Read(fields[0], part.size) && Read(fields[1], part.align);
            break;
        case Line::Base:
            part.part = Part::Base;
            read = Read(fields[1], part.offset);
            break;
        case Line::Member:
            part.part = Part::Member;
            read = Read(fields[2], part.offset);
            break;
        case Line::BitField:
            part.part = Part::BitField;
            read = Read(fields[2], part.width) && Read(fields[3], part.offset);
            break;
        case Line::Underlying:
            part.part = Part::Underlying;
            break;
        default:
            part.part = Part::Enumerator;
            break;
        }
        if (read && detail != nullptr) {
            const bool named = line == Line::Member || line == Line::BitField || line == Line::Enumerator;
            if (named) {
                part.name = Unescaped(fields[0]);
            }
            if (line == Line::Enumerator) {
                part.value = Unescaped(fields[1]);
            } else if (line != Line::Size) {
                part.type = Unescaped(fields[named ? 1 : 0]);
            }
            detail->layout.push_back(std::move(part));
        }
        return read;
    }

    // Whether two copies that hold a digest differ in it.
    static bool Differ(const std::vector<Copy>& copies, std::uint64_t Copy::*digest)
    {
        const Copy* known = nullptr;
        for (const Copy& copy : copies) {
            if (copy.*digest == 0) {
                continue;
            }
            if (known != nullptr && known->*digest != copy.*digest) {
                return true;
            }
            known = &copy;
        }
        return false;
    }

    // A copy's detail, from its facts in its record (the bytes that its D
    // line counts), as its record was read.
    std::shared_ptr<const Detail> DetailOf(const Copy& copy)
    {
        auto detail = std::make_shared<Detail>();
        if (detailed_ != copy.objects.front()) {
            const std::optional<std::string_view> text = ReadRecord(held_[copy.objects.front()], text_);
            if (!text) {
                return detail;  // (a note then says less, the clash no less)
            }
            detailed_ = copy.objects.front();
            detailedText_ = *text;
        }
        if (copy.offset > detailedText_.size() || copy.bytes > detailedText_.size() - copy.offset) {
            return detail;  // (its file changed since it was read: a note says less)
        }
        Copy facts;
        Reading reading;
        std::string_view line;
        Facts(detailedText_.substr(copy.offset, copy.bytes), facts, reading, detail.get(), line);
        return detail;
    }

    // A D line's hash, by which another object's copy of the same line is
    // found: of its length, and of its first and last bytes (the key's
    // start; its end, with the place, the bytes and the digest of the
    // facts), which tell the lines of a link apart as the whole line would,
    // at half the cost (a line is some 330 bytes). A line is the copy's only
    // where it is the same whole.
    static std::uint64_t LineHash(std::string_view line)
    {
        constexpr std::size_t kEnds = 48;
        const std::hash<std::string_view> hash;
        if (line.size() <= 2 * kEnds) {
            return hash(line);
        }
        return (hash(line.substr(0, kEnds)) ^ line.size()) * 1099511628211ull ^ hash(line.substr(line.size() - kEnds));
    }

    // Text kept for the run (the D lines of the copies read), in blocks
    // that never move, so that nothing kept is copied again as more is.
    std::string_view Keep(std::string_view text)
    {
        constexpr std::size_t kBlock = std::size_t{1} << 20;
        if (kept_.empty() || kept_.back().capacity() - kept_.back().size() < text.size()) {
            kept_.emplace_back().reserve(std::max(text.size(), kBlock));
        }
        std::string& block = kept_.back();
        block += text;
        return std::string_view(block).substr(block.size() - text.size());
    }

    Copies& link_;
    Paths& paths_;
    std::vector<int> fds_;                  // each input, open
    std::deque<std::string> decoded_;       // the records of bitcode, decoded from its assembly
    std::vector<Held> held_;                // where each read object holds its record, as link_.objects
    Buffer text_;                           // the record being read
    std::vector<Added> added_;              // its copies, until it is read whole
    std::size_t detailed_ = SIZE_MAX;       // the object whose record text_ holds, for details
    std::string_view detailedText_;         // and that record
    std::vector<std::string_view> fields_;  // of the line being read
    std::vector<std::uint64_t> pending_;    // its definitions that it did not record, until it is read whole
    std::vector<std::pair<std::uint64_t, Variant>> read_;  // the copies that it read, until it is read whole
    std::unordered_map<std::uint64_t, Variant> variants_;  // every copy read, by its D line's digest
    std::deque<std::string> kept_;                         // their D lines
    DigestSet unjudged_;                                   // every read record's
    // What the object being read declares, until it is read whole.
    std::vector<std::pair<std::string, Declaration>> declarations_;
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
    reader.Details();
    link.unjudged = reader.Unjudged();
    return link;
}
