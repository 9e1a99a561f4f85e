//===- ClangRecords.cpp - clang's front end: what each object's source recorded ===//

#include "ClangRecords.h"

#include "ObjectDigest.h"
#include "RecordFormat.h"

#include <fcntl.h>
#include <gelf.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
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

// A record's text, mapped whole for as long as the link's records are read:
// the detail of the copies that differ is read from it once all are.
class Mapped {
public:
    Mapped() = default;
    Mapped(Mapped&& other) noexcept : text_(std::exchange(other.text_, {})) {}
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped()
    {
        if (!text_.empty()) {
            munmap(const_cast<char*>(text_.data()), text_.size());
        }
    }

    // False where the file cannot be read.
    bool Map(const std::string& path)
    {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        struct stat status {};
        bool mapped = fstat(fd, &status) == 0;
        if (mapped && status.st_size > 0) {
            const auto size = static_cast<std::size_t>(status.st_size);
            void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            mapped = at != MAP_FAILED;
            if (mapped) {
                text_ = {static_cast<const char*>(at), size};
            }
        }
        close(fd);
        return mapped;
    }

    std::string_view Text() const { return text_; }

private:
    std::string_view text_;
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

    // Once every record is read: the detail of the copies of each definition
    // whose copies differ in their layouts, tokens or what they refer to,
    // which the notes of its clash say.
    void Details()
    {
        for (auto& [key, copies] : link_.definitions) {
            if (Differ(copies, &Copy::layout) || Differ(copies, &Copy::tokens) || Differ(copies, &Copy::shared) ||
                Differ(copies, &Copy::types) || Differ(copies, &Copy::parameters)) {
                for (Copy& copy : copies) {
                    copy.detail = DetailOf(copy);
                }
            }
        }
    }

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

    // A record that is there but is not its object's to read (spoilt, of
    // another format, or written for another object, as one copied in from
    // another build folder): named with how it is mended. The build would
    // not compile its source again by itself where the record is no newer
    // than its object, and every later link would stop on it.
    void Unusable(const std::string& input, const std::string& record, const std::string& why)
    {
        Unreadable(input, why + ": " + paths_.Named(record));
        link_.unreadable.back().advice =
            "A record of definitions that the check cannot use is mended by removing it (or its object): the next "
            "build compiles its source again, which writes the record for its object.";
    }

    // (digest: the object's, as its record's last line names it.)
    void Object(const std::string& input, const std::string& record, const std::optional<std::string>& digest)
    {
        Mapped text;
        if (!text.Map(record)) {
            Unreadable(input,
                       "holds no record of its definitions (" + paths_.Named(record) +
                           "): its source was not compiled with the plugin that records them, or the record "
                           "was removed since its compile, so it cannot be judged");
            return;
        }
        const std::string_view all = text.Text();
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
            Unusable(input, record, "has a record of its definitions in a format that the check does not read");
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
        Reading reading;
        const auto close = [&] {
            if (!copies.empty()) {
                Copy& copy = copies.back().second;
                copy.layout = copy.layout != 0 ? reading.layout.Value() : 0;
                copy.tokens = copy.tokens != 0 ? reading.tokens.Value() : 0;
                copy.types = copy.types != 0 ? reading.types.Value() : 0;
                copy.parameters = copy.parameters != 0 ? reading.parameters.Value() : 0;
                copy.shared = reading.shared.Value();
            }
        };
        bool ended = false;
        bool cut = false;
        pending_.clear();
        while (true) {
            const std::size_t at = next;
            if (!nextLine(line)) {
                cut = true;
                break;
            }
            if (line.empty()) {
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
            if (kind->line == Line::Unrecorded) {
                if (!Digests()) {
                    break;
                }
                continue;
            }
            if (kind->line == Line::Source) {
                if (!copies.empty()) {
                    break;
                }
                source = paths_.Named(Unescaped(fields_[0]));
                continue;
            }
            if (kind->line == Line::Definition) {
                Copy copy;
                if (!Read(fields_[4], copy.place.line) || !Read(fields_[1], copy.kind)) {
                    break;
                }
                close();
                copy.object = object;
                copy.name = Unescaped(fields_[2]);
                copy.place.file = paths_.Named(Unescaped(fields_[3]));
                copy.offset = at;
                copies.emplace_back(Unescaped(fields_[0]), std::move(copy));
                reading = Reading();
                continue;
            }
            if (kind->line == Line::Declaration) {
                Declaration declared;
                if (!Read(fields_[3], declared.place.line) || (fields_.size() == 6 && fields_[5] != "any-bound")) {
                    break;
                }
                declared.object = object;
                declared.name = Unescaped(fields_[1]);
                declared.place.file = paths_.Named(Unescaped(fields_[2]));
                declared.type = Unescaped(fields_[4]);
                declared.anyBound = fields_.size() == 6;
                declarations.emplace_back(Unescaped(fields_[0]), std::move(declared));
                continue;
            }
            // (A definition's fact before any definition cannot be read.)
            if (copies.empty() || !Fact(*kind, line, copies.back().second, reading, nullptr)) {
                break;
            }
        }
        if (!ended) {
            // (A line that the file's end cuts is the record cut short.)
            Unusable(input,
                     record,
                     cut ? std::string("has a record of its definitions that ends before its end line (E)")
                         : "has a record of its definitions that cannot be read past its line `" + Unescaped(line) +
                               '`');
            return;
        }
        // The record is the object's where it was written for it: a record
        // left beside another object would judge code that is not linked.
        const record::LineKind* last = nextLine(line) ? record::Parse(line, fields_) : nullptr;
        if (last == nullptr || last->line != Line::Digest) {
            Unusable(input,
                     record,
                     "has a record of its definitions that does not name the object that it was written for "
                     "(it was not written by the build's compile)");
            return;
        }
        if (!digest || fields_[0] != *digest) {
            Unusable(input,
                     record,
                     "has a record of its definitions that was written for another object, not for it (one of "
                     "another build folder, or this object before it was compiled or put there again, as by a "
                     "compiler cache, without its record)");
            return;
        }
        close();
        link_.objects.push_back({record, source});
        texts_.push_back(std::move(text));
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

    // A copy's detail, from its D line in its record to the next or the
    // record's end, as its record was read.
    std::shared_ptr<const Detail> DetailOf(const Copy& copy)
    {
        auto detail = std::make_shared<Detail>();
        const std::string_view all = texts_[copy.object].Text();
        Copy facts;
        Reading reading;
        for (std::size_t next = all.find('\n', copy.offset) + 1, end = next; next < all.size(); next = end + 1) {
            end = std::min(all.find('\n', next), all.size());
            const std::string_view line = all.substr(next, end - next);
            const record::LineKind* kind = line.empty() ? nullptr : record::Parse(line, fields_);
            if (!line.empty() && (kind == nullptr || !Fact(*kind, line, facts, reading, detail.get()))) {
                break;  // (the next definition, or what follows the last)
            }
        }
        return detail;
    }

    // The digests of an N line (in fields_); false where one is no number.
    bool Digests()
    {
        for (const std::string_view field : fields_) {
            std::uint64_t digest = 0;
            const auto [after, error] = std::from_chars(field.data(), field.data() + field.size(), digest, 16);
            if (field.empty() || error != std::errc() || after != field.data() + field.size()) {
                return false;
            }
            pending_.push_back(digest);
        }
        return true;
    }

    Copies& link_;
    Paths& paths_;
    std::vector<Mapped> texts_;             // each read object's record, as link_.objects
    std::vector<std::string_view> fields_;  // of the line being read
    std::vector<std::uint64_t> pending_;    // its definitions that it did not record, until it is read whole
    DigestSet unjudged_;                    // every read record's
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
