//===- RecordDefinitions.cpp - What a source defines that others may share -===//
//
// A clang plugin, run beside the compile (-fplugin=, adding to it, not in its
// place): for every definition of the source that other sources may hold too
// (a class, an enumeration, a function, a variable with its initialiser, with
// their templates and instances) it writes a record into the object, in a
// section of its own that no link keeps, which the check of one definition
// compares at the link (../RecordFormat.h says the format). A record holds
// the definition's place, its tokens after the preprocessor, its type,
// alignment and layout, and every entity that it refers to (a shared one by
// its key, a source's own as such). As the record is the object's own, a
// compiler cache keeps it with the object, and it cannot be another's.
//
//===----------------------------------------------------------------------===//

#include "../RecordFormat.h"

#include "clang/AST/ASTConsumer.h"
#include "clang/AST/ASTContext.h"
#include "clang/AST/ODRHash.h"
#include "clang/AST/RecordLayout.h"
#include "clang/AST/RecursiveASTVisitor.h"
#include "clang/Basic/SourceManager.h"
#include "clang/Frontend/CompilerInstance.h"
#include "clang/Frontend/FrontendPluginRegistry.h"
#include "clang/Index/USRGeneration.h"
#include "clang/Lex/HeaderSearch.h"
#include "clang/Lex/Lexer.h"
#include "clang/Lex/PPCallbacks.h"
#include "clang/Lex/Preprocessor.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace clang;

namespace {

using record::Line;
using record::Write;

// Which of the compile's files are the system's: those that lie under a
// directory that the compile searches as the system's (-isystem, the
// standard library's), the nearest enclosing search directory deciding. Not
// what a pragma in a file says (`#pragma GCC system_header`, or the `#pragma
// clang system_header` that a build tool writes at the top of a precompiled
// header that it makes): that quiets a project's header, and makes every
// header that it includes the system's to the compiler, but its definitions
// are still the project's to judge.
class SystemFiles {
public:
    explicit SystemFiles(Preprocessor& preprocessor) : sources_(preprocessor.getSourceManager())
    {
        const HeaderSearch& search = preprocessor.getHeaderSearchInfo();
        for (auto directory = search.search_dir_begin(); directory != search.search_dir_end(); ++directory) {
            llvm::SmallString<256> real;
            if (directory->isNormalDir() && !llvm::sys::fs::real_path(directory->getName(), real)) {
                directories_.emplace_back(std::string(real.str()), directory->isSystemHeaderDirectory());
            }
        }
        // (The nearest first: a project's folder given with -I inside one
        // given with -isystem is the project's.)
        std::stable_sort(directories_.begin(), directories_.end(), [](const auto& a, const auto& b) {
            return a.first.size() > b.first.size();
        });
    }

    bool System(SourceLocation at) const
    {
        return at.isValid() && System(sources_.getFileID(sources_.getExpansionLoc(at)));
    }

    bool System(FileID file) const
    {
        auto found = files_.find(file);
        if (found == files_.end()) {
            found = files_.try_emplace(file, Decide(file)).first;
        }
        return found->second;
    }

private:
    bool Decide(FileID file) const
    {
        const FileEntry* entry = sources_.getFileEntryForID(file);
        if (file == sources_.getMainFileID() || entry == nullptr) {
            return false;
        }
        llvm::SmallString<256> real(entry->tryGetRealPathName());
        if (real.empty() && llvm::sys::fs::real_path(entry->getName(), real)) {
            return false;
        }
        const llvm::StringRef path = real.str();
        for (const auto& [directory, system] : directories_) {
            if (path.startswith(directory) && path.size() > directory.size() &&
                llvm::sys::path::is_separator(path[directory.size()])) {
                return system;
            }
        }
        return false;
    }

    const SourceManager& sources_;
    std::vector<std::pair<std::string, bool>> directories_;  // real paths, whether the system's
    mutable llvm::DenseMap<FileID, bool> files_;
};

// A token after the preprocessor, where it was expanded.
struct Token {
    SourceLocation at;
    std::string spelling;
};

// The tokens of the source's own files (not the system's) in the order that
// the preprocessor gave them, and for each file where its tokens lie in that
// order: the tokens of a definition are those from its first to its last,
// with those of a file that it includes in its body (a `.def` that an
// enumeration's body includes, say). A pragma that the preprocessor hands on
// to the compiler (`#pragma clang fp contract(off)`, or `_Pragma` in a
// macro's expansion, which change the code of what follows) is one token.
class Tokens {
public:
    Tokens(Preprocessor& preprocessor, const SystemFiles& system)
        : sources_(preprocessor.getSourceManager()), language_(preprocessor.getLangOpts()), system_(system),
          preprocessor_(preprocessor)
    {
        preprocessor.setTokenWatcher([this, &preprocessor](const clang::Token& token) {
            const bool pragma = tok::isPragmaAnnotation(token.getKind());
            if (token.is(tok::eof) || (token.isAnnotation() && !pragma)) {
                return;
            }
            const SourceLocation at = sources_.getExpansionLoc(token.getLocation());
            const std::pair<FileID, unsigned> place = sources_.getDecomposedLoc(at);
            if (!system_.System(place.first)) {
                files_[place.first].push_back({place.second, static_cast<unsigned>(all_.size())});
                all_.push_back({at,
                                pragma ? Pragma(token.getLocation())
                                : token.is(tok::string_literal) && FileName(token.getLocation())
                                    ? FileNamed(at)
                                    : preprocessor.getSpelling(token)});
            }
        });
    }

    // A pragma's words, from the line that holds them (a `#pragma`'s, or the
    // one that `_Pragma` makes of its string), tokens parted by a space only
    // where two words meet: "#pragma clang fp contract(off)".
    std::string Pragma(SourceLocation at) const
    {
        const SourceLocation spelled = sources_.getSpellingLoc(at);
        const FileID file = sources_.getFileID(spelled);
        bool invalid = false;
        const llvm::StringRef buffer = sources_.getBufferData(file, &invalid);
        const unsigned offset = sources_.getFileOffset(spelled);
        if (invalid || offset > buffer.size()) {
            return "#pragma";
        }
        const std::size_t newline = buffer.substr(0, offset).rfind('\n');
        const std::size_t start = newline == llvm::StringRef::npos ? 0 : newline + 1;
        Lexer raw(sources_.getLocForStartOfFile(file), language_, buffer.begin(), buffer.begin() + start, buffer.end());
        std::string text = "#pragma";
        clang::Token word;
        for (bool first = true;; first = false) {
            raw.LexFromRawLexer(word);
            if (word.is(tok::eof) || (!first && word.isAtStartOfLine())) {
                break;
            }
            const std::string spelling = Lexer::getSpelling(word, sources_, language_);
            if (text == "#pragma" && (spelling == "#" || spelling == "pragma")) {
                continue;  // (the directive's own words)
            }
            if (isAsciiIdentifierContinue(text.back()) && !spelling.empty() && isAsciiIdentifierContinue(spelling[0])) {
                text += ' ';
            }
            text += spelling;
        }
        return text;
    }

    // A string that __FILE__ made: the file's name as the source spelled the
    // path that brought it. It is one file, however spelled.
    bool FileName(SourceLocation at) const
    {
        for (; at.isMacroID(); at = sources_.getImmediateMacroCallerLoc(at)) {
            if (Lexer::getImmediateMacroName(at, sources_, language_) == "__FILE__") {
                return true;
            }
        }
        return false;
    }
    std::string FileNamed(SourceLocation at) const
    {
        const PresumedLoc presumed = sources_.getPresumedLoc(at);
        llvm::SmallString<256> real;
        if (presumed.isInvalid() || llvm::sys::fs::real_path(presumed.getFilename(), real)) {
            return "__FILE__";
        }
        return "__FILE__ " + std::string(real.str());
    }

    // The tokens from `begin` to `end` (expansion locations), with those of
    // the files that they include, without those in `skipped`.
    std::vector<const Token*> Between(SourceLocation begin, SourceLocation end,
                                      const std::vector<SourceRange>& skipped) const
    {
        std::vector<const Token*> out;
        const auto from = Index(begin, false);
        const auto to = Index(end, true);
        if (!from || !to) {
            return out;
        }
        std::vector<std::pair<unsigned, unsigned>> holes;
        for (const SourceRange& range : skipped) {
            const auto a = Index(sources_.getExpansionLoc(range.getBegin()), false);
            const auto b = Index(sources_.getExpansionRange(range.getEnd()).getEnd(), true);
            if (a && b) {
                holes.emplace_back(*a, *b);
            }
        }
        for (unsigned at = *from; at <= *to; ++at) {
            const bool inHole = std::any_of(
                holes.begin(), holes.end(), [&](const auto& hole) { return at >= hole.first && at <= hole.second; });
            if (!inHole) {
                out.push_back(&all_[at]);
            }
        }
        return out;
    }

    // Where in the order the token at `at` (an expansion location) lies: the
    // first at or after it, or (`last`) the last at or before it, in its file.
    llvm::Optional<unsigned> Index(SourceLocation at, bool last) const
    {
        const std::pair<FileID, unsigned> place = sources_.getDecomposedLoc(at);
        const auto found = files_.find(place.first);
        if (found == files_.end()) {
            return llvm::None;
        }
        const unsigned offset = place.second;
        const std::vector<std::pair<unsigned, unsigned>>& tokens = found->second;
        if (last) {
            auto it = std::upper_bound(
                tokens.begin(), tokens.end(), offset, [](unsigned at, const auto& token) { return at < token.first; });
            if (it == tokens.begin()) {
                return llvm::None;
            }
            return std::prev(it)->second;
        }
        auto it = std::lower_bound(
            tokens.begin(), tokens.end(), offset, [](const auto& token, unsigned at) { return token.first < at; });
        if (it == tokens.end()) {
            return llvm::None;
        }
        return it->second;
    }

    const Token* At(unsigned index) const { return &all_[index]; }
    unsigned IndexOf(const Token* token) const { return static_cast<unsigned>(token - all_.data()); }

    // A macro that a file of the source's own expands (not in another's
    // expansion or arguments, nor in a directive): its name, where, and the
    // index of its first token, which is where the next token would go where
    // it expands to none.
    struct Expansion {
        SourceLocation at;
        std::string macro;
        unsigned first;
    };

    void Expanded(const clang::Token& name, SourceRange range)
    {
        const SourceLocation at = name.getLocation();
        if (at.isMacroID() || preprocessor_.isParsingIfOrElifDirective() || system_.System(sources_.getFileID(at)) ||
            (!expansions_.empty() && sources_.isPointWithin(at, last_.getBegin(), last_.getEnd()))) {
            return;
        }
        expansions_.push_back({at, name.getIdentifierInfo()->getName().str(), static_cast<unsigned>(all_.size())});
        last_ = range;
    }

    // The expansions whose first token's index is in [from, to].
    llvm::ArrayRef<Expansion> ExpansionsBetween(unsigned from, unsigned to) const
    {
        const auto begin = std::lower_bound(
            expansions_.begin(), expansions_.end(), from, [](const auto& e, unsigned at) { return e.first < at; });
        const auto end =
            std::upper_bound(begin, expansions_.end(), to, [](unsigned at, const auto& e) { return at < e.first; });
        return llvm::makeArrayRef(expansions_.data() + (begin - expansions_.begin()), end - begin);
    }

    // Each file's tokens by their offsets, should the preprocessor have given
    // any out of their order.
    void Sort()
    {
        for (auto& file : files_) {
            std::stable_sort(
                file.second.begin(), file.second.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
    }

private:
    const SourceManager& sources_;
    const LangOptions& language_;
    const SystemFiles& system_;
    Preprocessor& preprocessor_;
    std::vector<Token> all_;
    std::vector<Expansion> expansions_;  // in their order, which is their first tokens'
    SourceRange last_;                   // the last expansion's, whose arguments' macros are its
    // Each file's tokens: their offsets there and their places in all_ (a
    // file is read from its start to its end; an #include interrupts it, and
    // a macro's tokens share its name's offset).
    llvm::DenseMap<FileID, std::vector<std::pair<unsigned, unsigned>>> files_;
};

// Tells the tokens each macro that the preprocessor expands.
class Expansions : public PPCallbacks {
public:
    explicit Expansions(Tokens& tokens) : tokens_(tokens) {}
    void MacroExpands(const clang::Token& name, const MacroDefinition&, SourceRange range, const MacroArgs*) override
    {
        tokens_.Expanded(name, range);
    }

private:
    Tokens& tokens_;
};

// Writes the record of each definition that the walk over the source's
// declarations (Walker) finds.
class Recorder {
public:
    Recorder(ASTContext& context, const SystemFiles& system, const Tokens& tokens, std::string& out)
        : context_(context), sources_(context.getSourceManager()), system_(system), tokens_(tokens), record_(out)
    {
        policy_.SuppressTagKeyword = true;
        policy_.SuppressScope = false;
        policy_.FullyQualifiedName = true;
        // (A template's arguments all said, its defaults too: `S<>` is
        // `S<double>` in one source and `S<int>` in another.)
        policy_.SuppressDefaultTemplateArgs = false;
        // (A lambda's type by no path: each source spells its header's path
        // its own way, and the lambda's body is compared as tokens.)
        policy_.AnonymousTagLocations = false;
        // (A template's instance by all its arguments: `S<>` is another type
        // where a source's default argument is another.)
        policy_.SuppressDefaultTemplateArgs = false;
    }

    bool OnTag(TagDecl* tag)
    {
        if (!tag->isThisDeclarationADefinition() || !Linked(tag) || tag->getParentFunctionOrMethod() != nullptr) {
            return true;
        }
        const auto* record = dyn_cast<CXXRecordDecl>(tag);
        if (record != nullptr &&
            (record->isLambda() || (!record->getIdentifier() && !tag->getTypedefNameForAnonDecl()))) {
            return true;  // said with what holds it
        }
        Record(tag, isa<EnumDecl>(tag) ? Kind::Enumeration : Kind::Class);
        return true;
    }

    bool OnFunction(FunctionDecl* function)
    {
        if (!function->isDefined()) {
            Declaration(function);
            return true;
        }
        if (!function->doesThisDeclarationHaveABody() || !Linked(function) ||
            function->getParentFunctionOrMethod() != nullptr) {
            return true;
        }
        if (const auto* method = dyn_cast<CXXMethodDecl>(function);
            method != nullptr && method->getParent()->isLambda()) {
            return true;
        }
        if (function->isDefaulted() && !function->isUserProvided()) {
            return true;  // said with its class
        }
        Record(function, Kind::Function);
        return true;
    }

    bool OnVariable(VarDecl* variable)
    {
        if (variable->hasDefinition() == VarDecl::DeclarationOnly &&
            (variable->isFileVarDecl() || variable->isStaticDataMember() || variable->isLocalExternDecl())) {
            Declaration(variable);
            return true;
        }
        if (variable->isThisDeclarationADefinition() != VarDecl::Definition ||
            !(variable->isFileVarDecl() || variable->isStaticDataMember()) || !Linked(variable)) {
            return true;
        }
        Record(variable, Kind::Variable);
        return true;
    }

    bool OnConcept(ConceptDecl* named)
    {
        if (Linked(named)) {
            Record(named, Kind::Concept);
        }
        return true;
    }

    void RecordInstantiated(VarDecl* variable)
    {
        if (variable->isThisDeclarationADefinition() == VarDecl::Definition && Linked(variable)) {
            Record(variable, Kind::Variable);
        }
    }

    // The entities that the source uses and others define (a function or a
    // variable of the source's own files that it declares, but does not
    // define), each with the type that its declarations give it, which the
    // link compares with its definition's: every caller binds to the one
    // definition, whatever type it was told.
    void Declaration(DeclaratorDecl* decl)
    {
        if (!Linked(decl) || decl->isImplicit() || decl->isTemplated() || isa<CXXDeductionGuideDecl>(decl) ||
            !decl->isReferenced() || !declared_.insert(decl->getCanonicalDecl()).second) {
            return;
        }
        const DeclaratorDecl* first = cast<DeclaratorDecl>(decl->getCanonicalDecl());
        if (InSystem(first)) {
            return;
        }
        if (const auto* function = dyn_cast<FunctionDecl>(decl);
            function != nullptr && (function->getTemplateSpecializationKind() != TSK_Undeclared ||
                                    !function->getType()->isFunctionProtoType())) {
            return;  // (an instance is its template's; C's `f()` says nothing of its parameters)
        }
        if (const auto* function = dyn_cast<FunctionDecl>(decl);
            function != nullptr && !context_.hasSameType(function->getType(), DeclaredType(function))) {
            return;  // (a noexcept that follows from its class)
        }
        if (const auto* variable = dyn_cast<VarDecl>(decl);
            variable != nullptr && variable->getTemplateSpecializationKind() != TSK_Undeclared) {
            return;
        }
        const std::string key = Key(decl);
        if (key.empty()) {
            return;
        }
        // (The most recent declaration's type: an array's bound may come
        // later.)
        const QualType type = cast<DeclaratorDecl>(decl->getMostRecentDecl())->getType();
        const auto place = Place(first->getLocation());
        if (type->isIncompleteArrayType()) {
            Write<Line::Declaration>(declarations_,
                                     key,
                                     Name(decl),
                                     place.first,
                                     place.second,
                                     Canonical(type),
                                     std::string_view("any-bound"));
        } else {
            Write<Line::Declaration>(declarations_, key, Name(decl), place.first, place.second, Canonical(type));
        }
    }
    const std::string& Declarations() const { return declarations_; }

    // Definitions in the system's headers that were not judged, each by its
    // key's digest, in order.
    std::vector<std::uint64_t> Unjudged() const
    {
        std::vector<std::uint64_t> digests(unjudged_.begin(), unjudged_.end());
        std::sort(digests.begin(), digests.end());
        return digests;
    }

    bool InSystem(const Decl* decl) const { return system_.System(decl->getLocation()); }

private:
    // With linkage beyond the source: other sources may define it too.
    static bool Linked(const NamedDecl* decl)
    {
        return !decl->isInvalidDecl() && decl->isExternallyVisible() && decl->getLocation().isValid();
    }

    // Whether a type is, or is built of, a type that a file of the source's
    // own (not the system's) declares.
    bool OfOwnFiles(QualType type, unsigned depth = 0) const
    {
        if (type.isNull() || depth > 8) {
            return false;
        }
        type = type.getCanonicalType();
        if (const auto* pointer = type->getAs<PointerType>()) {
            return OfOwnFiles(pointer->getPointeeType(), depth + 1);
        }
        if (const auto* reference = type->getAs<ReferenceType>()) {
            return OfOwnFiles(reference->getPointeeType(), depth + 1);
        }
        if (const auto* array = dyn_cast<ArrayType>(type.getTypePtr())) {
            return OfOwnFiles(array->getElementType(), depth + 1);
        }
        if (const auto* function = type->getAs<FunctionProtoType>()) {
            if (OfOwnFiles(function->getReturnType(), depth + 1)) {
                return true;
            }
            return std::any_of(function->param_type_begin(), function->param_type_end(), [&](QualType parameter) {
                return OfOwnFiles(parameter, depth + 1);
            });
        }
        const TagDecl* tag = type->getAsTagDecl();
        if (tag == nullptr) {
            return false;
        }
        if (!InSystem(tag)) {
            return true;
        }
        if (const auto* specialisation = dyn_cast<ClassTemplateSpecializationDecl>(tag)) {
            return OfOwnArguments(specialisation->getTemplateArgs().asArray(), depth + 1);
        }
        return false;
    }

    bool OfOwnArguments(llvm::ArrayRef<TemplateArgument> arguments, unsigned depth) const
    {
        for (const TemplateArgument& argument : arguments) {
            if (argument.getKind() == TemplateArgument::Type && OfOwnFiles(argument.getAsType(), depth)) {
                return true;
            }
            if (argument.getKind() == TemplateArgument::Pack && OfOwnArguments(argument.pack_elements(), depth)) {
                return true;
            }
            if (argument.getKind() == TemplateArgument::Declaration && !InSystem(argument.getAsDecl())) {
                return true;
            }
        }
        return false;
    }

    // A template's instance in the system's headers over a type of the
    // source's own files (std::sort over a shared struct, say): its code
    // calls what the source declares for that type, so it is recorded.
    bool OverOwnTypes(const Decl* decl) const
    {
        for (const DeclContext* context = isa<DeclContext>(decl) ? cast<DeclContext>(decl) : decl->getDeclContext();
             context != nullptr;
             context = context->getParent()) {
            if (const auto* function = dyn_cast<FunctionDecl>(context)) {
                if (const TemplateArgumentList* arguments = function->getTemplateSpecializationArgs();
                    arguments != nullptr && OfOwnArguments(arguments->asArray(), 0)) {
                    return true;
                }
            } else if (const auto* specialisation = dyn_cast<ClassTemplateSpecializationDecl>(context)) {
                if (OfOwnArguments(specialisation->getTemplateArgs().asArray(), 0)) {
                    return true;
                }
            }
        }
        if (const auto* specialisation = dyn_cast<VarTemplateSpecializationDecl>(decl)) {
            return OfOwnArguments(specialisation->getTemplateArgs().asArray(), 0);
        }
        return false;
    }

    // A template's instance, implicit or explicit (with `extern template`
    // or the instantiation itself): its template's tokens and place.
    static bool Instance(const Decl* decl)
    {
        if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
            return isTemplateInstantiation(function->getTemplateSpecializationKind());
        }
        if (const auto* variable = dyn_cast<VarDecl>(decl)) {
            return isTemplateInstantiation(variable->getTemplateSpecializationKind());
        }
        if (const auto* record = dyn_cast<CXXRecordDecl>(decl)) {
            return isTemplateInstantiation(record->getTemplateSpecializationKind());
        }
        return false;
    }

    // What an instance was made of: its template's definition.
    static const Decl* Pattern(const Decl* decl)
    {
        const Decl* pattern = nullptr;
        if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
            pattern = function->getTemplateInstantiationPattern();
        } else if (const auto* variable = dyn_cast<VarDecl>(decl)) {
            pattern = variable->getTemplateInstantiationPattern();
        } else if (const auto* record = dyn_cast<CXXRecordDecl>(decl)) {
            pattern = record->getTemplateInstantiationPattern();
        }
        return pattern != nullptr ? pattern : decl;
    }

    // A file and a line as the source names them (after #line), the file by
    // its real path.
    std::pair<std::string, unsigned> Place(SourceLocation at)
    {
        const PresumedLoc presumed = sources_.getPresumedLoc(sources_.getExpansionLoc(at));
        if (presumed.isInvalid()) {
            return {"", 0};
        }
        llvm::SmallString<256> path(presumed.getFilename());
        if (llvm::sys::path::is_relative(path)) {
            // A #line's name, relative to the file that holds it.
            const FileEntry* holder = sources_.getFileEntryForID(sources_.getFileID(sources_.getExpansionLoc(at)));
            if (holder != nullptr && holder->getName() != presumed.getFilename()) {
                llvm::SmallString<256> joined(llvm::sys::path::parent_path(holder->getName()));
                llvm::sys::path::append(joined, path);
                path = joined;
            }
        }
        auto& named = realPaths_[path.str()];
        if (named.empty()) {
            llvm::SmallString<256> real;
            named = llvm::sys::fs::real_path(path, real) ? std::string(path.str()) : std::string(real.str());
        }
        return {named, presumed.getLine()};
    }

    std::string Key(const Decl* decl) const
    {
        // A name given for the linker makes any declaration that one.
        if (const auto* label = decl->getAttr<AsmLabelAttr>()) {
            return "asm:" + label->getLabel().str();
        }
        llvm::SmallString<128> usr;
        if (index::generateUSRForDecl(decl, usr)) {
            return "";
        }
        return std::string(usr.str());
    }

    std::string Name(const NamedDecl* decl) const
    {
        std::string name;
        llvm::raw_string_ostream text(name);
        if (const auto* tag = dyn_cast<TagDecl>(decl); tag != nullptr && !tag->getIdentifier()) {
            if (const TypedefNameDecl* typedefName = tag->getTypedefNameForAnonDecl()) {
                typedefName->printQualifiedName(text, policy_);
                return text.str();
            }
        }
        decl->printQualifiedName(text, policy_);
        if (const auto* specialisation = dyn_cast<ClassTemplateSpecializationDecl>(decl)) {
            printTemplateArgumentList(text, specialisation->getTemplateArgs().asArray(), policy_);
        }
        if (const auto* specialisation = dyn_cast<VarTemplateSpecializationDecl>(decl)) {
            printTemplateArgumentList(text, specialisation->getTemplateArgs().asArray(), policy_);
        }
        if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
            if (const TemplateArgumentList* arguments = function->getTemplateSpecializationArgs()) {
                printTemplateArgumentList(text, arguments->asArray(), policy_);
            }
            if (function->isExternC()) {
                return text.str();  // (as its symbol names it)
            }
            text << '(';
            for (unsigned i = 0; i < function->getNumParams(); ++i) {
                text << (i > 0 ? ", " : "") << function->getParamDecl(i)->getType().getAsString(policy_);
            }
            text << ')';
            if (const auto* method = dyn_cast<CXXMethodDecl>(function); method != nullptr && method->isConst()) {
                text << " const";
            }
        }
        return text.str();
    }

    void Record(NamedDecl* decl, Kind kind)
    {
        // A definition in the system's headers is judged where it may differ
        // per source: an instance over the source's own types, or one that
        // refers to an entity of the source's own. The rest is counted.
        const bool system = InSystem(decl);
        if (system && !OverOwnTypes(decl) && (decl->isTemplated() || !RefersToOwn(decl))) {
            // (A template is no definition that the linker sees: its
            // instances are.)
            if (!decl->isTemplated()) {
                if (const std::string key = Key(decl); !key.empty()) {
                    unjudged_.insert(record::Digest(key));
                }
            }
            return;
        }
        const std::string key = Key(decl);
        if (key.empty() || !recorded_.insert(key).second) {
            return;
        }
        const bool instance = Instance(decl);
        const Decl* pattern = instance ? Pattern(decl) : decl;
        const auto place = Place(pattern->getLocation());
        // Its facts first, which its D line then measures (their bytes and
        // digest), so that the check reads one copy of facts that many
        // objects share.
        out_.clear();
        if (const auto* variable = dyn_cast<VarDecl>(decl)) {
            WriteType(variable->getType());
            // (A template's variable of a type that its arguments give has no
            // alignment until an instance has one.)
            if (!variable->getType()->isDependentType() && !variable->getType()->isIncompleteType()) {
                Write<Line::Alignment>(out_, context_.getDeclAlign(variable).getQuantity());
            }
            Write<Line::Storage>(out_,
                                 variable->isInline()             ? Storage::Inline
                                 : variable->isStaticDataMember() ? Storage::Member
                                                                  : Storage::Plain);
        } else if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
            WriteType(function->getType());
        } else if (const auto* record = dyn_cast<RecordDecl>(decl); record != nullptr && !record->isDependentType()) {
            Layout(record);
        } else if (const auto* enumeration = dyn_cast<EnumDecl>(decl);
                   enumeration != nullptr && !enumeration->isDependentType()) {
            Enumerators(enumeration);
        }
        // A template's instance is its template's tokens, which the template's
        // own record holds; what it refers to is its own.
        if (!instance && !system) {
            WriteParameters(decl);
            const std::string pragmas = WriteTokens(decl);
            if (const std::uint64_t meaning = MeaningOf(decl, pragmas)) {
                Write<Line::Meaning>(out_, meaning);
            }
        }
        References(decl, false);
        Write<Line::Definition>(
            record_, key, kind, Name(decl), place.first, place.second, out_.size(), record::Digest(out_));
        record_ += out_;
    }

    // The parameters of the template that a definition is, or of the
    // partial specialisation; none where it is no template.
    static const TemplateParameterList* ParametersOf(const Decl* decl)
    {
        if (const TemplateDecl* described = decl->getDescribedTemplate()) {
            return described->getTemplateParameters();
        }
        if (const auto* partial = dyn_cast<ClassTemplatePartialSpecializationDecl>(decl)) {
            return partial->getTemplateParameters();
        }
        return nullptr;
    }

    // A template's parameters, in order: each one's kind, name, a value's
    // type and its default argument (inherited from an earlier declaration
    // too), as the language reads them, so that a default argument that each
    // source's typedef sets is another where the tokens are the same.
    void WriteParameters(const Decl* decl)
    {
        const TemplateParameterList* parameters = ParametersOf(decl);
        if (parameters == nullptr) {
            return;
        }
        // (A dependent type as written: its canonical form names parameters
        // by their places, not their names.)
        const auto said = [this](QualType type) {
            return type->isDependentType() ? type.getAsString(policy_) : Canonical(type);
        };
        for (const NamedDecl* parameter : *parameters) {
            const std::string_view pack = parameter->isTemplateParameterPack() ? "pack" : "one";
            std::string defaultTo;
            if (const auto* type = dyn_cast<TemplateTypeParmDecl>(parameter)) {
                if (type->hasDefaultArgument()) {
                    defaultTo = said(type->getDefaultArgument());
                }
                Write<Line::TemplateParameter>(
                    out_, Parameter::Type, parameter->getNameAsString(), pack, std::string_view(), defaultTo);
            } else if (const auto* value = dyn_cast<NonTypeTemplateParmDecl>(parameter)) {
                if (value->hasDefaultArgument()) {
                    const Expr* argument = value->getDefaultArgument();
                    Expr::EvalResult result;
                    if (!argument->isValueDependent() && argument->EvaluateAsRValue(result, context_) &&
                        (result.Val.isInt() || result.Val.isFloat())) {
                        defaultTo = result.Val.getAsString(context_, argument->getType());
                    } else {
                        llvm::raw_string_ostream printed(defaultTo);
                        argument->printPretty(printed, nullptr, policy_);
                    }
                }
                Write<Line::TemplateParameter>(
                    out_, Parameter::Value, parameter->getNameAsString(), pack, said(value->getType()), defaultTo);
            } else if (const auto* named = dyn_cast<TemplateTemplateParmDecl>(parameter)) {
                if (named->hasDefaultArgument()) {
                    llvm::raw_string_ostream printed(defaultTo);
                    named->getDefaultArgument().getArgument().getAsTemplateOrTemplatePattern().print(printed, policy_);
                }
                Write<Line::TemplateParameter>(
                    out_, Parameter::Template, parameter->getNameAsString(), pack, std::string_view(), defaultTo);
            }
        }
    }

    // A type as written, and as the language reads it where that differs (a
    // typedef's, an alias's): the second is what is compared.
    void WriteType(QualType type)
    {
        const std::string written = type.getAsString(policy_);
        const std::string canonical = Canonical(type);
        if (canonical != written) {
            Write<Line::Type>(out_, written, canonical);
        } else {
            Write<Line::Type>(out_, written);
        }
    }

    std::string Canonical(QualType type) const { return type.getCanonicalType().getAsString(policy_); }

    // The attributes of a declaration that a use reads: each
    // that clang's model of attributes holds, but those that only its
    // warnings read or that only shape the function's own body, each as its
    // first spelling says it (however a source spelt it), in order.
    std::vector<const std::string*> Attributes(const Decl* decl)
    {
        std::vector<const std::string*> said;
        // (A declaration in the system's headers says the same in every
        // source, as their definitions are taken to.)
        if (InSystem(decl)) {
            return said;
        }
        // (Nor those that the compiler gives what it declares itself, such
        // as the allocation functions' default visibility: the same in every
        // source, whatever its pragmas and options. A pragma's on a
        // declaration that a source writes stay.)
        const bool declaredByCompiler = decl->getCanonicalDecl()->isImplicit();
        for (const Attr* attribute : decl->attrs()) {
            if ((attribute->isImplicit() && declaredByCompiler) || !Called(attribute->getKind())) {
                continue;
            }
            said.push_back(&Said(attribute));
        }
        std::sort(said.begin(), said.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
        said.erase(
            std::unique(said.begin(), said.end(), [](const std::string* a, const std::string* b) { return *a == *b; }),
            said.end());
        return said;
    }

    // An attribute as its first spelling says it, however a source spelt it
    // (`[[gnu::const]]` is `__attribute__((const))`), said once.
    const std::string& Said(const Attr* attribute)
    {
        std::string& text = attributes_[attribute];
        if (text.empty()) {
            Attr* first = attribute->clone(context_);
            first->setAttributeSpellingListIndex(0);
            llvm::raw_string_ostream printed(text);
            first->printPretty(printed, policy_);
            printed.flush();
            text = llvm::StringRef(text).trim().str();
        }
        return text;
    }

    // Whether an attribute of a declaration changes its users' code: all
    // do, but those that only the compiler's warnings read, those that only
    // shape the callee's own body, a variable's own initialisation or the
    // symbol's keeping, and
    // `[[noreturn]]`, which is said as such (a GNU attribute's spelling is
    // in the function's type).
    static bool Called(attr::Kind kind)
    {
        switch (kind) {
        case attr::CXX11NoReturn:
        case attr::C11NoReturn:
        // The warnings'.
        case attr::Annotate:
        case attr::ArgumentWithTypeTag:
        case attr::Availability:
        case attr::CallableWhen:
        case attr::CalledOnce:
        case attr::Consumable:
        case attr::Deprecated:
        case attr::DiagnoseAsBuiltin:
        case attr::DiagnoseIf:
        case attr::EnforceTCB:
        case attr::EnforceTCBLeaf:
        case attr::Error:
        case attr::Format:
        case attr::FormatArg:
        case attr::LifetimeBound:
        case attr::Override:
        case attr::ParamTypestate:
        case attr::Reinitializes:
        case attr::ReturnTypestate:
        case attr::Sentinel:
        case attr::SetTypestate:
        case attr::TestTypestate:
        case attr::TypeTagForDatatype:
        case attr::Unavailable:
        case attr::Unused:
        case attr::WarnUnused:
        case attr::WarnUnusedResult:
        // The thread-safety analysis's, a warning's too.
        case attr::AcquireCapability:
        case attr::AcquiredAfter:
        case attr::AcquiredBefore:
        case attr::AssertCapability:
        case attr::AssertExclusiveLock:
        case attr::AssertSharedLock:
        case attr::ExclusiveTrylockFunction:
        case attr::LockReturned:
        case attr::LocksExcluded:
        case attr::NoThreadSafetyAnalysis:
        case attr::ReleaseCapability:
        case attr::RequiresCapability:
        case attr::SharedTrylockFunction:
        case attr::TryAcquireCapability:
        // The callee's own body's, a variable's own initialisation's, or the
        // symbol's keeping.
        case attr::Artificial:
        case attr::DisableSanitizerInstrumentation:
        case attr::NoDebug:
        case attr::NoInstrumentFunction:
        case attr::NoProfileFunction:
        case attr::NoSanitize:
        case attr::NoStackProtector:
        case attr::OptimizeNone:
        case attr::PatchableFunctionEntry:
        case attr::Retain:
        case attr::SpeculativeLoadHardening:
        case attr::NoSpeculativeLoadHardening:
        case attr::StandaloneDebug:
        case attr::Used:
        case attr::Uninitialized:
        case attr::NoDestroy:
        case attr::AlwaysDestroy:
        case attr::InitPriority:
        case attr::XRayInstrument:
        case attr::XRayLogArgs:
            return false;
        default:
            return true;
        }
    }

    // A function's type as its declaration says it: without the noexcept of
    // an implicit or defaulted member, of a destructor that writes none, or
    // one that the compiler has not worked out, which follows from its class
    // and which clang works out only where a source needs it (a source that
    // destroys a Foo<Beta> has its destructor's noexcept, another not).
    QualType DeclaredType(const FunctionDecl* function) const
    {
        const QualType type = function->getType();
        const auto* prototype = type->getAs<FunctionProtoType>();
        if (prototype != nullptr &&
            (function->isImplicit() || function->isDefaulted() ||
             isUnresolvedExceptionSpec(prototype->getExceptionSpecType()) ||
             (isa<CXXDestructorDecl>(function) && function->getExceptionSpecSourceRange().isInvalid()))) {
            return context_.getFunctionTypeWithExceptionSpec(type, FunctionProtoType::ExceptionSpecInfo());
        }
        return type;
    }

    // A canonical type's name, said once for the source.
    const std::string& CanonicalName(QualType canonical)
    {
        std::string& name = typeNames_[canonical.getAsOpaquePtr()];
        if (name.empty()) {
            name = canonical.getAsString(policy_);
        }
        return name;
    }

    void Layout(const RecordDecl* record)
    {
        if (record->isInvalidDecl() || !record->getDefinition()) {
            return;
        }
        const ASTRecordLayout& layout = context_.getASTRecordLayout(record);
        Write<Line::Size>(out_, layout.getSize().getQuantity(), layout.getAlignment().getQuantity());
        if (const auto* cxx = dyn_cast<CXXRecordDecl>(record)) {
            for (const CXXBaseSpecifier& base : cxx->bases()) {
                const CXXRecordDecl* baseRecord = base.getType()->getAsCXXRecordDecl();
                if (baseRecord != nullptr && !base.isVirtual()) {
                    Write<Line::Base>(
                        out_, Canonical(base.getType()), layout.getBaseClassOffset(baseRecord).getQuantity());
                }
            }
        }
        // Each member by its type as the language reads it (a typedef's that
        // each source sets is its type), and a bit-field by its bits.
        for (const FieldDecl* field : record->fields()) {
            const uint64_t bit = layout.getFieldOffset(field->getFieldIndex());
            if (field->isBitField() && !field->getBitWidth()->isValueDependent()) {
                Write<Line::BitField>(out_,
                                      field->getNameAsString(),
                                      Canonical(field->getType()),
                                      field->getBitWidthValue(context_),
                                      bit);
            } else {
                Write<Line::Member>(out_,
                                    field->getNameAsString(),
                                    Canonical(field->getType()),
                                    context_.toCharUnitsFromBits(static_cast<int64_t>(bit)).getQuantity());
            }
        }
    }

    // An enumeration's underlying type and each enumerator's value.
    void Enumerators(const EnumDecl* enumeration)
    {
        Write<Line::Underlying>(out_, Canonical(enumeration->getIntegerType()));
        for (const EnumConstantDecl* enumerator : enumeration->enumerators()) {
            Write<Line::Enumerator>(out_, enumerator->getNameAsString(), toString(enumerator->getInitVal(), 10));
        }
    }

    // Where a function's definition names its own parameters, each by its
    // index: in its declarator, its constructor's initialisers and its body
    // (but in a macro's expansion, which is said by the macro's name).
    static llvm::DenseMap<SourceLocation, unsigned> ParameterNames(const Decl* decl)
    {
        llvm::DenseMap<SourceLocation, unsigned> names;
        const auto* function = dyn_cast<FunctionDecl>(decl);
        if (function == nullptr || !function->doesThisDeclarationHaveABody()) {
            return names;
        }
        const auto name = [&names](SourceLocation at, const ParmVarDecl* parameter) {
            if (at.isFileID() && parameter->getIdentifier() != nullptr) {
                names.try_emplace(at, parameter->getFunctionScopeIndex());
            }
        };
        for (const ParmVarDecl* parameter : function->parameters()) {
            name(parameter->getLocation(), parameter);
        }
        struct Uses : RecursiveASTVisitor<Uses> {
            const FunctionDecl* function;
            decltype(name)& named;
            bool VisitDeclRefExpr(DeclRefExpr* use)
            {
                if (const auto* parameter = dyn_cast<ParmVarDecl>(use->getDecl());
                    parameter != nullptr && parameter->getDeclContext() == function) {
                    named(use->getLocation(), parameter);
                }
                return true;
            }
        } uses{{}, function, name};
        uses.TraverseDecl(const_cast<FunctionDecl*>(function));
        return names;
    }

    // The spelling of a parameter's name in a definition's tokens: `@` (no
    // token of C++) and its place in the list, from 1.
    std::string_view ParameterSpelling(unsigned index)
    {
        while (parameterSpellings_.size() <= index) {
            parameterSpellings_.push_back("@" + std::to_string(parameterSpellings_.size() + 1));
        }
        return parameterSpellings_[index];
    }

    // Writes the definition's tokens; gives back the pragmas among them
    // (each a token), one a line.
    std::string WriteTokens(const Decl* decl)
    {
        // A template's tokens from its `template`: its parameters, their kinds
        // and default arguments are part of it.
        SourceRange range = decl->getSourceRange();
        if (const TemplateDecl* described = decl->getDescribedTemplate()) {
            range.setBegin(described->getSourceRange().getBegin());
        }
        const SourceLocation begin = sources_.getExpansionLoc(range.getBegin());
        const SourceLocation end = sources_.getExpansionRange(range.getEnd()).getEnd();
        // A class's tokens without its functions' bodies and its nested
        // classes, which are definitions of their own.
        std::vector<SourceRange> skipped;
        if (const auto* record = dyn_cast<CXXRecordDecl>(decl)) {
            for (const Decl* member : record->decls()) {
                if (member->isImplicit()) {
                    continue;  // (as the name that the class injects into itself)
                }
                if (const auto* function = dyn_cast<FunctionDecl>(member)) {
                    if (function->doesThisDeclarationHaveABody() && function->getBody() != nullptr) {
                        skipped.push_back(function->getBody()->getSourceRange());
                    }
                } else if (const auto* nested = dyn_cast<CXXRecordDecl>(member);
                           nested != nullptr && nested->isThisDeclarationADefinition() &&
                           (nested->getIdentifier() || nested->getTypedefNameForAnonDecl())) {
                    skipped.push_back(nested->getSourceRange());
                }
            }
        }
        unsigned line = 0;
        std::string file;
        record::Tokens onLine;
        // A function that one source defines as the one definition and others
        // inline is one function where its tokens are otherwise the same: the
        // linker keeps the one for all.
        const Token* named = nullptr;
        if (isa<FunctionDecl>(decl)) {
            if (const auto at = tokens_.Index(sources_.getExpansionLoc(decl->getLocation()), false)) {
                named = tokens_.At(*at);
            }
        }
        // A type parameter's `typename` is its `class`: the two keywords say
        // the same there.
        llvm::SmallVector<SourceLocation, 4> typenames;
        if (const TemplateParameterList* parameters = ParametersOf(decl)) {
            for (const NamedDecl* parameter : *parameters) {
                if (const auto* type = dyn_cast<TemplateTypeParmDecl>(parameter);
                    type != nullptr && type->wasDeclaredWithTypename()) {
                    typenames.push_back(sources_.getExpansionLoc(type->getBeginLoc()));
                }
            }
        }
        // A function's parameters by their place in its list, not by their
        // names: two sources that name them otherwise define one function.
        const llvm::DenseMap<SourceLocation, unsigned> parameters = ParameterNames(decl);
        const std::vector<const Token*> tokens = tokens_.Between(begin, end, skipped);
        std::string pragmas;
        std::vector<const Token*> written;
        written.reserve(tokens.size());
        for (const Token* token : tokens) {
            if (named != nullptr && token < named && token->spelling == "inline") {
                continue;
            }
            written.push_back(token);
            const auto place = Place(token->at);
            if (place.second != line || place.first != file) {
                if (!onLine.spellings.empty()) {
                    Write<Line::Tokens>(out_, onLine);
                    onLine.spellings.clear();
                }
                line = place.second;
                file = place.first;
                Write<Line::Place>(out_, file, line);
            }
            if (llvm::StringRef(token->spelling).startswith("#pragma")) {
                pragmas += token->spelling;
                pragmas += '\n';
            }
            const bool keyword = token->spelling == "typename" &&
                                 std::find(typenames.begin(), typenames.end(), token->at) != typenames.end();
            if (const auto parameter = parameters.find(token->at); parameter != parameters.end()) {
                onLine.spellings.push_back(ParameterSpelling(parameter->second));
                continue;
            }
            onLine.spellings.push_back(keyword ? std::string_view("class") : std::string_view(token->spelling));
        }
        if (!onLine.spellings.empty()) {
            Write<Line::Tokens>(out_, onLine);
        }
        if (!tokens.empty()) {
            WriteExpansions(
                tokens_.IndexOf(tokens.front()), tokens_.IndexOf(tokens.back()) + 1, written, begin, end, skipped);
        }
        return pragmas;
    }

    // The macros that the definition's own lines expand, each by the index
    // of its first token among those written and how many it expanded to
    // (none, where it expands to nothing), and its line: a difference in
    // its expansion is said by the macro that the line names.
    void WriteExpansions(unsigned from, unsigned to, const std::vector<const Token*>& written, SourceLocation begin,
                         SourceLocation end, const std::vector<SourceRange>& skipped)
    {
        const auto within = [this](SourceLocation at, SourceLocation first, SourceLocation last) {
            return sources_.isPointWithin(at, first, last);
        };
        for (const Tokens::Expansion& expansion : tokens_.ExpansionsBetween(from, to)) {
            if (!within(expansion.at, begin, end) ||
                std::any_of(skipped.begin(), skipped.end(), [&](const SourceRange& range) {
                    return within(expansion.at,
                                  sources_.getExpansionLoc(range.getBegin()),
                                  sources_.getExpansionRange(range.getEnd()).getEnd());
                })) {
                continue;
            }
            const auto first = std::lower_bound(
                written.begin(), written.end(), expansion.first, [this](const Token* token, unsigned index) {
                    return tokens_.IndexOf(token) < index;
                });
            auto last = first;
            while (last != written.end() && (*last)->at == expansion.at) {
                ++last;
            }
            Write<Line::Expansion>(out_,
                                   expansion.macro,
                                   static_cast<std::size_t>(first - written.begin()),
                                   static_cast<std::size_t>(last - first),
                                   Place(expansion.at).second);
        }
    }

    // Writes what the definition refers to; or, given `owns`, writes nothing
    // and says whether it refers to an entity of the source's own files.
    bool References(Decl* decl, bool owns);
    bool RefersToOwn(Decl* decl) { return References(decl, true); }

    // What the definition's tokens mean, however spelt, with the pragmas
    // among them (Meaning); 0 where that is not read.
    std::uint64_t MeaningOf(const Decl* decl, std::string_view pragmas);

    ASTContext& context_;
    const SourceManager& sources_;
    const SystemFiles& system_;
    const Tokens& tokens_;
    std::string& record_;
    std::string out_;  // the facts of the definition being recorded
    PrintingPolicy policy_{context_.getLangOpts()};
    std::deque<std::string> parameterSpellings_;  // (`@1`, `@2`...: views of them are kept)
    std::unordered_set<std::string> recorded_;
    llvm::StringMap<std::string> realPaths_;
    std::unordered_set<std::uint64_t> unjudged_;
    llvm::DenseSet<const Decl*> declared_;                     // the entities that it uses and others define, each once
    std::string declarations_;                                 // and their lines
    std::unordered_map<const void*, std::string> typeNames_;   // (its names stay where they are)
    std::unordered_map<const Attr*, std::string> attributes_;  // (as said: their texts stay where they are)

    // The walk over a definition reads its names, types and keys as the
    // recorder says them.
    friend class Walker;
    friend class Meaning;

public:
    const PrintingPolicy& Policy() const { return policy_; }
    bool MadeByFile(SourceLocation at) const { return tokens_.FileName(at); }
    std::string FileNamed(SourceLocation at) const { return tokens_.FileNamed(sources_.getExpansionLoc(at)); }
    ASTContext& Context() const { return context_; }
    const SourceManager& Sources() const { return sources_; }
    std::string& Out() { return out_; }
};

// One walk of the AST, for two jobs (one instance of the visitor's template
// is a third of the plugin's compile): over the source's declarations, each
// definition to the recorder (`definition` none); or over one definition,
// what it refers to: every entity, in order; each that is one source's own
// (internal linkage: static, an unnamed namespace's) as such, but a constant
// that is not odr-used, by its value; a typedef or an alias by the type that
// it names, an enumerator by its value, and a function by what the
// declaration that the definition sees says that changes the caller's code.
// Given `owns`, it writes nothing and finds whether any entity that it
// refers to is one of the source's own files'.
class Walker : public RecursiveASTVisitor<Walker> {
public:
    Walker(Recorder& recorder, const Decl* definition, bool owns = false)
        : recorder_(recorder), definition_(definition), owns_(owns),
          system_(definition != nullptr && recorder.InSystem(definition)), out_(owns ? nullptr : &recorder.Out())
    {
    }

    bool shouldVisitTemplateInstantiations() const { return definition_ == nullptr; }
    bool shouldVisitLambdaBody() const { return true; }

    bool VisitTagDecl(TagDecl* tag) { return definition_ != nullptr || recorder_.OnTag(tag); }
    bool VisitFunctionDecl(FunctionDecl* function) { return definition_ != nullptr || recorder_.OnFunction(function); }
    bool VisitVarDecl(VarDecl* variable)
    {
        if (definition_ == nullptr) {
            return recorder_.OnVariable(variable);
        }
        Deduced(variable->getType());
        Names(variable->getType());  // (a local's, deduced too)
        return true;
    }

    bool VisitConceptDecl(ConceptDecl* named) { return definition_ != nullptr || recorder_.OnConcept(named); }

    // The types whose meaning the compile's options set, in what the
    // definition reads: each expression's type and each type that it writes.
    bool VisitExpr(Expr* expression)
    {
        if (definition_ != nullptr && !owns_) {
            NamesTypeOf(expression);
            Read(expression->getType());
            if (Floating(expression)) {
                const FPOptions in = expression->getFPFeaturesInEffect(language_);
                if (in.getAsOpaqueInt() != options_.getAsOpaqueInt()) {
                    Pragmas(in);
                }
            }
            const auto* text = dyn_cast<StringLiteral>(expression);
            const auto* character = dyn_cast<CharacterLiteral>(expression);
            if ((text != nullptr && text->isUTF8()) ||
                (character != nullptr && character->getKind() == CharacterLiteral::UTF8)) {
                read_ |= kChar8;  // (`u8` text: of `char8_t` or of `char`, as the options say)
            }
        }
        return true;
    }

    bool VisitTypeLoc(TypeLoc type)
    {
        if (definition_ != nullptr && !owns_ && readsTypes_) {
            Read(type.getType());
        }
        return true;
    }

    // A type that the definition reads: plain `char` where its values are
    // read (not through a pointer, whose code is the same however `char` is
    // signed), and `wchar_t`, `long double` and `char8_t` anywhere in it,
    // whose sizes and layouts follow it.
    void Read(QualType type, bool value = true, unsigned depth = 0)
    {
        if (type.isNull() || depth > 8) {
            return;
        }
        const Type* canonical = type.getCanonicalType().getTypePtr();
        if (const auto* builtin = dyn_cast<BuiltinType>(canonical)) {
            switch (builtin->getKind()) {
            case BuiltinType::Char_S:
            case BuiltinType::Char_U:
                read_ |= value ? kChar : 0;
                break;
            case BuiltinType::WChar_S:
            case BuiltinType::WChar_U:
                read_ |= kWideChar;
                break;
            case BuiltinType::LongDouble:
                read_ |= kLongDouble;
                break;
            case BuiltinType::Char8:
                read_ |= kChar8;
                break;
            default:
                break;
            }
        } else if (const auto* function = dyn_cast<FunctionProtoType>(canonical)) {
            Read(function->getReturnType(), value, depth + 1);
            for (const QualType parameter : function->param_types()) {
                Read(parameter, value, depth + 1);
            }
        } else if (const auto* pointer = dyn_cast<PointerType>(canonical)) {
            Read(pointer->getPointeeType(), false, depth + 1);
        } else if (const auto* reference = dyn_cast<ReferenceType>(canonical)) {
            Read(reference->getPointeeType(), value, depth + 1);
        } else if (const auto* array = dyn_cast<ArrayType>(canonical)) {
            Read(array->getElementType(), false, depth + 1);
        } else if (const auto* member = dyn_cast<MemberPointerType>(canonical)) {
            Read(member->getPointeeType(), false, depth + 1);
        }
    }

    // A floating-point operation: of a floating type, or a comparison or a
    // conversion of one.
    static bool Floating(const Expr* expression)
    {
        const auto floating = [](const Expr* operand) {
            return operand != nullptr && operand->getType()->hasFloatingRepresentation();
        };
        if (floating(expression)) {
            return true;
        }
        if (const auto* binary = dyn_cast<BinaryOperator>(expression)) {
            return floating(binary->getLHS());
        }
        if (const auto* cast = dyn_cast<CastExpr>(expression)) {
            return floating(cast->getSubExpr());
        }
        return false;
    }

    // The floating-point settings that pragmas put in effect for an
    // operation, beyond the compile's options (which are the target's), in
    // the words of `#pragma clang fp`.
    void Pragmas(const FPOptions& in)
    {
        const auto add = [this](const char* what, const char* how) {
            floating_.insert(std::string(what) + '(' + how + ')');
        };
        if (in.getFPContractMode() != options_.getFPContractMode()) {
            const auto mode = in.getFPContractMode();
            add("contract", mode == LangOptions::FPM_Off ? "off" : mode == LangOptions::FPM_On ? "on" : "fast");
        }
        if (in.getAllowFPReassociate() != options_.getAllowFPReassociate()) {
            add("reassociate", in.getAllowFPReassociate() ? "on" : "off");
        }
        if (in.getFPExceptionMode() != options_.getFPExceptionMode()) {
            const auto mode = in.getFPExceptionMode();
            add("exceptions",
                mode == LangOptions::FPE_Ignore    ? "ignore"
                : mode == LangOptions::FPE_MayTrap ? "maytrap"
                                                   : "strict");
        }
        if (in.getRoundingMode() != options_.getRoundingMode()) {
            const llvm::RoundingMode mode = in.getRoundingMode();
            add("rounding",
                mode == llvm::RoundingMode::TowardZero          ? "FE_TOWARDZERO"
                : mode == llvm::RoundingMode::NearestTiesToEven ? "FE_TONEAREST"
                : mode == llvm::RoundingMode::TowardPositive    ? "FE_UPWARD"
                : mode == llvm::RoundingMode::TowardNegative    ? "FE_DOWNWARD"
                : mode == llvm::RoundingMode::NearestTiesToAway ? "FE_TONEARESTFROMZERO"
                                                                : "FE_DYNAMIC");
        }
        if (in.getAllowFEnvAccess() != options_.getAllowFEnvAccess()) {
            add("fenv_access", in.getAllowFEnvAccess() ? "on" : "off");
        }
        if (in.getNoHonorNaNs() != options_.getNoHonorNaNs() || in.getNoHonorInfs() != options_.getNoHonorInfs() ||
            in.getNoSignedZero() != options_.getNoSignedZero() ||
            in.getAllowReciprocal() != options_.getAllowReciprocal() ||
            in.getAllowApproxFunc() != options_.getAllowApproxFunc()) {
            add("fast_math", in.getNoHonorNaNs() || in.getAllowReciprocal() ? "on" : "off");
        }
    }

    // What the compile's options make of the types that the definition
    // reads: the signedness of `char`, whether `u8` text is of `char8_t`,
    // and the sizes of `wchar_t` and `long double`.
    void WriteMeanings()
    {
        const ASTContext& context = recorder_.Context();
        if ((read_ & kChar) != 0) {
            Write<Line::CharSign>(context.CharTy->isSignedIntegerType() ? Sign::Signed : Sign::Unsigned);
        }
        if ((read_ & kChar8) != 0) {
            Write<Line::U8Text>(context.getLangOpts().Char8 ? U8Text::OfChar8 : U8Text::OfChar);
        }
        if ((read_ & kWideChar) != 0) {
            Write<Line::WideChar>(static_cast<std::uint64_t>(context.getTypeSizeInChars(context.WCharTy).getQuantity()),
                                  context.WCharTy->isSignedIntegerType() ? Sign::Signed : Sign::Unsigned);
        }
        for (const std::string& setting : floating_) {
            Write<Line::FloatingPoint>(setting);
        }
        if ((read_ & kLongDouble) != 0) {
            Write<Line::LongDouble>(
                static_cast<std::uint64_t>(context.getTypeSizeInChars(context.LongDoubleTy).getQuantity()),
                llvm::APFloat::semanticsPrecision(context.getFloatTypeSemantics(context.LongDoubleTy)));
        }
    }

    bool VisitCallExpr(CallExpr* call)
    {
        if (definition_ == nullptr) {
            return true;
        }
        if (const auto* callee = dyn_cast<DeclRefExpr>(call->getCallee()->IgnoreParenImpCasts())) {
            called_.insert(callee);
        }
        return true;
    }

    bool VisitDeclRefExpr(DeclRefExpr* reference)
    {
        if (definition_ == nullptr) {
            return true;
        }
        const ValueDecl* decl = reference->getDecl();
        if (isa<FunctionDecl>(decl)) {
            Refer(decl, called_.count(reference) != 0 ? Use::Calls : Use::TakesAddress);
        } else if (const auto* enumerator = dyn_cast<EnumConstantDecl>(decl)) {
            Meaning(enumerator, Entity::Enumerator, toString(enumerator->getInitVal(), 10));
        } else if (isa<VarDecl>(decl) && reference->isNonOdrUse() == NOUR_Constant && Own(decl)) {
            const auto* variable = cast<VarDecl>(decl);
            const APValue* value = variable->evaluateValue();
            Write<Line::Value>(recorder_.Name(variable),
                               value != nullptr ? value->getAsString(recorder_.Context(), variable->getType())
                                                : std::string("?"));
        } else {
            Refer(decl, Use::Uses);
        }
        return true;
    }

    bool VisitMemberExpr(MemberExpr* member)
    {
        if (definition_ == nullptr) {
            return true;
        }
        Refer(member->getMemberDecl(), isa<CXXMethodDecl>(member->getMemberDecl()) ? Use::Calls : Use::Uses);
        return true;
    }

    // The type of every expression, as the language reads it: what the
    // tokens mean where a name's meaning is not said otherwise (a deduction,
    // an overload's result, a default template argument). A string's type
    // is its tokens' (and __FILE__'s length is the path as spelled); a
    // function's, as its callee's, is its declaration's.
    void NamesTypeOf(const Expr* expression)
    {
        if (isa<StringLiteral>(expression) || isa<PredefinedExpr>(expression)) {
            return;
        }
        if (const auto* reference = dyn_cast<DeclRefExpr>(expression);
            reference != nullptr && isa<FunctionDecl>(reference->getDecl())) {
            return;
        }
        if (const auto* cast = dyn_cast<ImplicitCastExpr>(expression);
            cast != nullptr && cast->getCastKind() == CK_FunctionToPointerDecay) {
            return;
        }
        Names(expression->getType());
    }

    // An unevaluated operand that is a type: sizeof, alignof, typeid.
    bool VisitUnaryExprOrTypeTraitExpr(UnaryExprOrTypeTraitExpr* expression)
    {
        if (definition_ != nullptr && expression->isArgumentType()) {
            Names(expression->getArgumentType());
        }
        return true;
    }
    bool VisitCXXTypeidExpr(CXXTypeidExpr* expression)
    {
        if (definition_ != nullptr && expression->isTypeOperand()) {
            Names(expression->getTypeOperand(recorder_.Context()));
        }
        return true;
    }

    bool VisitExplicitCastExpr(ExplicitCastExpr* cast)
    {
        if (definition_ != nullptr) {
            Deduced(cast->getTypeAsWritten());
        }
        return true;
    }

    // A class template's arguments deduced from an initialiser (`A a{1}`,
    // `A{1}`, `new A{1}`): by the type that its deduction guides give.
    void Deduced(QualType type)
    {
        const auto* deduced = dyn_cast_or_null<DeducedTemplateSpecializationType>(
            type.isNull() ? nullptr : type->getContainedDeducedType());
        if (deduced == nullptr || !deduced->isDeduced() || deduced->isDependentType()) {
            return;
        }
        if (const TemplateDecl* named = deduced->getTemplateName().getAsTemplateDecl()) {
            const QualType as = deduced->getDeducedType();
            const TagDecl* tag = as.getCanonicalType()->getAsTagDecl();
            Meaning(named, Entity::ClassTemplate, recorder_.Canonical(as), tag != nullptr && Own(tag));
        }
    }

    // A member's declaration: what the names in its type mean, and its type
    // as the language reads it.
    void Declares(TypeSourceInfo* written, QualType type)
    {
        if (written != nullptr) {
            TraverseTypeLoc(written->getTypeLoc());
        }
        Names(type);
    }

    // Writes the types that the definition names, in the order first named;
    // says whether it refers to an entity of the source's own files (given
    // `owns`).
    bool Done()
    {
        if (!types_.empty()) {
            Write<Line::Types>(record::Texts{types_});
        }
        return found_;
    }

    bool VisitCXXConstructExpr(CXXConstructExpr* construct)
    {
        if (definition_ == nullptr) {
            return true;
        }
        Refer(construct->getConstructor(), Use::Calls);
        return true;
    }

    // The allocation and deallocation functions that `new` and `delete`
    // call, which the compile's options choose (-fsized-deallocation,
    // -faligned-allocation, -fnew-alignment) where the tokens are the same.
    bool VisitCXXNewExpr(CXXNewExpr* allocation)
    {
        if (definition_ == nullptr) {
            return true;
        }
        Deduced(allocation->getAllocatedType());  // (`new A{1}`)
        Refer(allocation->getOperatorNew(), Use::Calls);
        Refer(allocation->getOperatorDelete(), Use::Calls);
        return true;
    }

    bool VisitCXXDeleteExpr(CXXDeleteExpr* deallocation)
    {
        if (definition_ == nullptr) {
            return true;
        }
        Refer(deallocation->getOperatorDelete(), Use::Calls);
        return true;
    }

    bool VisitTagTypeLoc(TagTypeLoc type)
    {
        if (definition_ == nullptr) {
            return true;
        }
        Refer(type.getDecl(), Use::Names);
        return true;
    }

    bool VisitTypedefTypeLoc(TypedefTypeLoc type)
    {
        if (definition_ == nullptr) {
            return true;
        }
        const TypedefNameDecl* name = type.getTypedefNameDecl();
        if (name->getUnderlyingType()->isDependentType()) {
            return true;
        }
        const TagDecl* named = name->getUnderlyingType().getCanonicalType()->getAsTagDecl();
        // C's idiom, `typedef struct T1 {...} T1;`: the typedef is the class
        // of its own name, as a source that sees only `struct T1;` names it.
        if (named != nullptr && named->getDeclName() == name->getDeclName() &&
            named->getDeclContext()->getRedeclContext()->Equals(name->getDeclContext()->getRedeclContext())) {
            Refer(named, Use::Names);
            return true;
        }
        Meaning(name, Entity::Typedef, recorder_.Canonical(name->getUnderlyingType()), named != nullptr && Own(named));
        return true;
    }

    // An alias template's instance (Ptr<int>): by the type that it names.
    bool VisitTemplateSpecializationTypeLoc(TemplateSpecializationTypeLoc type)
    {
        if (definition_ == nullptr) {
            return true;
        }
        const TemplateSpecializationType* instance = type.getTypePtr();
        if (!instance->isTypeAlias() || instance->isDependentType()) {
            return true;
        }
        if (const TemplateDecl* alias = instance->getTemplateName().getAsTemplateDecl()) {
            const QualType named(instance, 0);
            const TagDecl* tag = named.getCanonicalType()->getAsTagDecl();
            Meaning(alias,
                    Entity::Alias,
                    recorder_.Canonical(named),
                    tag != nullptr && Own(tag),
                    named.getAsString(recorder_.Policy()));
        }
        return true;
    }

    static constexpr unsigned kChar = 1, kChar8 = 2, kWideChar = 4, kLongDouble = 8;

private:
    // A type that the definition names, as the language reads it, once.
    void Names(QualType type)
    {
        if (owns_ || type.isNull() || type->isDependentType() || type->isUndeducedType()) {
            return;
        }
        const QualType canonical = type.getCanonicalType();
        if (typed_.insert(canonical.getAsOpaquePtr()).second) {
            types_.push_back(recorder_.CanonicalName(canonical));
        }
    }

    static bool Own(const NamedDecl* decl)
    {
        const Linkage linkage = decl->getLinkageInternal();
        return linkage == InternalLinkage || linkage == UniqueExternalLinkage;
    }

    // Where an entity of the source's own is declared, which decides how the
    // definition that uses it is mended: a header's constant at namespace
    // scope (`constexpr` or `const`, so each source's own: `inline constexpr`
    // makes it one for all), another entity of a header, or the source.
    DeclaredIn WhereDeclared(const NamedDecl* decl) const
    {
        const SourceManager& sources = recorder_.Sources();
        if (sources.isInMainFile(sources.getExpansionLoc(decl->getLocation()))) {
            return DeclaredIn::Source;
        }
        const auto* variable = dyn_cast<VarDecl>(decl);
        return variable != nullptr && variable->getDeclContext()->getRedeclContext()->isFileContext() &&
                       variable->getType().isConstQualified()
                   ? DeclaredIn::HeaderConstant
                   : DeclaredIn::Header;
    }

    // Within the definition itself: its parameters and locals.
    bool Inside(const Decl* decl) const
    {
        for (const DeclContext* context = decl->getDeclContext(); context != nullptr; context = context->getParent()) {
            if (Decl::castFromDeclContext(context) == definition_) {
                return true;
            }
        }
        return false;
    }

    // A source's own entity: for a definition in the system's headers (and
    // in the search for such entities, `owns`), only one that a file of the
    // source's own declares: the system's headers are the same in every
    // source, and none of their own entities is the project's to mend.
    bool Owned(const NamedDecl* decl, bool own)
    {
        if (!own || ((owns_ || system_) && recorder_.InSystem(decl))) {
            return false;
        }
        found_ = true;
        return true;
    }

    // A name without linkage (a typedef, an alias, an enumerator): what it
    // means, or where it is declared in an unnamed namespace or names a type
    // of the source's own (`ownType`), the source's own.
    void Meaning(const NamedDecl* decl, Entity what, const std::string& meaning, bool ownType = false,
                 const std::string& said = {})
    {
        if (Inside(decl) || decl->getDeclContext()->isFunctionOrMethod()) {
            return;
        }
        const std::string name = said.empty() ? recorder_.Name(decl) : said;
        if (Owned(decl, decl->isInAnonymousNamespace() || Own(decl) || ownType)) {
            Write<Line::Own>(Use::Uses, what, name, WhereDeclared(decl));
        } else if (!owns_ && seen_.insert(name + '\t' + meaning).second) {
            Write<Line::Means>(what, name, meaning);
        }
    }

    void Refer(const NamedDecl* decl, Use use)
    {
        if (decl == nullptr || Inside(decl) || isa<ParmVarDecl>(decl) || decl->getDeclContext()->isFunctionOrMethod()) {
            return;
        }
        const Entity what = isa<FunctionDecl>(decl)      ? Entity::Function
                            : isa<VarDecl>(decl)         ? Entity::Variable
                            : isa<FieldDecl>(decl)       ? Entity::Member
                            : isa<EnumDecl>(decl)        ? Entity::Enumeration
                            : isa<TypedefNameDecl>(decl) ? Entity::Typedef
                                                         : Entity::Type;
        if (Owned(decl, Own(decl))) {
            Write<Line::Own>(use, what, recorder_.Name(decl), WhereDeclared(decl));
        } else if (!owns_ && decl->isExternallyVisible()) {
            const std::string key = recorder_.Key(decl);
            if (!key.empty() && seen_.insert(key).second) {
                Write<Line::Shared>(use, what, recorder_.Name(decl), key);
                // A function or variable with the type that its declaration
                // gives it (a function's return type, calling convention and
                // noexcept), as the language reads it.
                if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
                    Declared(function);
                    Write<Line::DeclaredType>(recorder_.Canonical(recorder_.DeclaredType(function)));
                } else if (const auto* variable = dyn_cast<VarDecl>(decl)) {
                    Declared(variable);
                    Write<Line::DeclaredType>(recorder_.Canonical(variable->getType()));
                }
            }
        }
    }

    // What the declaration of a function that the definition sees says that
    // changes the code of its callers: that it does not return, that it
    // throws nothing, and its default arguments.
    // What the declaration of a variable that the definition sees says that
    // changes the code that reads it: that each thread has its own, and its
    // attributes (an alignment, a weak symbol, a visibility).
    void Declared(const VarDecl* variable)
    {
        if (variable->getTLSKind() != VarDecl::TLS_None) {
            Write<Line::ThreadLocal>();
        }
        for (const std::string* attribute : recorder_.Attributes(variable)) {
            Write<Line::Attribute>(*attribute);
        }
    }

    void Declared(const FunctionDecl* function)
    {
        if (function->isNoReturn()) {
            Write<Line::NoReturn>();
        }
        for (const std::string* attribute : recorder_.Attributes(function)) {
            Write<Line::Attribute>(*attribute);
        }
        // (As a declaration writes it: whether an implicit member or a
        // destructor may throw follows from its class, which is compared as
        // such, and clang works it out only where a source needs it.)
        if (const auto* prototype = recorder_.DeclaredType(function)->getAs<FunctionProtoType>();
            prototype != nullptr && prototype->isNothrow()) {
            Write<Line::NoExcept>();
        }
        for (unsigned i = 0; i < function->getNumParams(); ++i) {
            const ParmVarDecl* parameter = function->getParamDecl(i);
            if (!parameter->hasDefaultArg() || parameter->hasUninstantiatedDefaultArg() ||
                parameter->hasUnparsedDefaultArg()) {
                continue;
            }
            const Expr* value = parameter->getDefaultArg();
            std::string text;
            Expr::EvalResult result;
            // (A number by its value; anything else as written, since a
            // value such as a source location's names the file as spelled.)
            // A string that __FILE__ made is its file, however spelled, as
            // in a definition's tokens.
            const auto* literal = dyn_cast<StringLiteral>(value->IgnoreParenImpCasts());
            if (!value->isValueDependent() && value->EvaluateAsRValue(result, recorder_.Context()) &&
                (result.Val.isInt() || result.Val.isFloat())) {
                text = result.Val.getAsString(recorder_.Context(), value->getType());
            } else if (literal != nullptr && recorder_.MadeByFile(literal->getBeginLoc())) {
                text = recorder_.FileNamed(literal->getBeginLoc());
            } else {
                llvm::raw_string_ostream printed(text);
                value->printPretty(printed, nullptr, recorder_.Policy());
            }
            Write<Line::DefaultArgument>(i + 1, text);
        }
    }

    // Writes a line of the record, unless the walk only finds whether the
    // definition refers to an entity of the source's own.
    template <Line kind, typename... Fields> void Write(const Fields&... fields)
    {
        if (out_ != nullptr) {
            record::Write<kind>(*out_, fields...);
        }
    }

    Recorder& recorder_;
    const Decl* definition_;  // none where the walk finds definitions
    bool owns_;
    bool system_;  // the definition is in the system's headers
    bool found_ = false;
    std::string* out_;  // none where it writes nothing
    std::unordered_set<const DeclRefExpr*> called_;
    std::unordered_set<std::string> seen_;
    const LangOptions& language_ = recorder_.Context().getLangOpts();
    const FPOptions options_{language_};   // the compile's, which its operations follow but where a pragma says
    std::set<std::string> floating_;       // what pragmas set beyond them, in order
    llvm::DenseSet<const void*> typed_;    // the types named, as the language reads them
    std::vector<std::string_view> types_;  // and their names, in order
    unsigned read_ = 0;                    // the types whose meaning an option sets that it reads (kChar...)
    bool readsTypes_ = true;

public:
    // Whether the types that it writes are read (not a class's members',
    // whose sizes its layout holds, and whose values its functions read).
    void ReadsTypes(bool reads) { readsTypes_ = reads; }
};

// What a definition's tokens mean, however they are spelt: clang's own hash
// of a definition across modules (ODRHash: `unsigned` is `unsigned int`,
// `0x10` is `16`, `"ab"` is `"a" "b"`), and beside it what that hash passes
// over and that changes code: a lambda's body and type, each local's type,
// storage and initialiser, a local class's members, a constructor's
// initialisers, a constraint, the attributes of the definition, its members
// and its statements, and the pragmas among its tokens. The names that it
// refers to, the types of its expressions and the floating-point settings
// are compared beside it, by what they mean. A class is hashed without its
// functions' bodies, as its tokens are without them.
class Meaning : public RecursiveASTVisitor<Meaning> {
public:
    explicit Meaning(Recorder& recorder) : recorder_(recorder) {}

    bool shouldVisitLambdaBody() const { return true; }
    bool shouldVisitTemplateInstantiations() const { return false; }

    // The digest of what the definition means; 0 where the hash does not
    // read it (a template's specialisation, or what one holds), whose
    // tokens are then compared as spelt.
    std::uint64_t Of(const Decl* decl, std::string_view pragmas)
    {
        for (const DeclContext* context = isa<DeclContext>(decl) ? cast<DeclContext>(decl) : decl->getDeclContext();
             context != nullptr;
             context = context->getParent()) {
            if (isa<ClassTemplateSpecializationDecl>(context)) {
                return 0;
            }
        }
        if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
            if (function->getTemplatedKind() == FunctionDecl::TK_FunctionTemplateSpecialization ||
                function->getTemplatedKind() == FunctionDecl::TK_DependentFunctionTemplateSpecialization) {
                return 0;
            }
            Parameters(Recorder::ParametersOf(decl));
            Function(function, true);
        } else if (const auto* record = dyn_cast<CXXRecordDecl>(decl)) {
            Parameters(Recorder::ParametersOf(decl));
            Class(record);
        } else if (const auto* enumeration = dyn_cast<EnumDecl>(decl)) {
            hash_.AddEnumDecl(enumeration);
            Attributes(enumeration);
        } else if (const auto* variable = dyn_cast<VarDecl>(decl);
                   variable != nullptr && !isa<VarTemplateSpecializationDecl>(decl)) {
            Parameters(Recorder::ParametersOf(decl));
            Variable(variable);
        } else if (const auto* named = dyn_cast<ConceptDecl>(decl)) {
            hash_.AddDecl(named);
            Parameters(named->getTemplateParameters());
            Statement(named->getConstraintExpr());
        } else {
            return 0;
        }
        extra_ += pragmas;
        // (The hash is of 32 bits: two of them, each ending otherwise.)
        ODRHash other = hash_;
        other.AddBoolean(true);
        hash_.AddBoolean(false);
        const std::uint32_t halves[] = {other.CalculateHash(), hash_.CalculateHash()};
        extra_.append(reinterpret_cast<const char*>(halves), sizeof halves);
        const std::uint64_t digest = record::Digest(extra_);
        return digest != 0 ? digest : 1;
    }

    bool VisitLambdaExpr(LambdaExpr* lambda)
    {
        // (Its captures too, the implicit ones, by copy or by reference.)
        hash_.AddBoolean(lambda->getCaptureDefault() == LCD_ByCopy);
        hash_.AddBoolean(lambda->getCaptureDefault() == LCD_ByRef);
        for (const LambdaCapture& capture : lambda->captures()) {
            hash_.AddBoolean(capture.capturesThis());
            hash_.AddBoolean(capture.getCaptureKind() == LCK_ByRef);
            hash_.AddBoolean(capture.getCaptureKind() == LCK_StarThis);
            hash_.AddBoolean(capture.isImplicit());
            if (capture.capturesVariable()) {
                hash_.AddDecl(capture.getCapturedVar());
            }
        }
        const CXXMethodDecl* call = lambda->getCallOperator();
        hash_.AddBoolean(call->isConst());  // (`mutable`)
        hash_.AddQualType(call->getType());
        if (const TemplateParameterList* parameters = lambda->getTemplateParameterList()) {
            hash_.AddTemplateParameterList(parameters);
        }
        hash_.AddStmt(lambda->getBody());
        Attributes(call);
        return true;
    }

    bool VisitVarDecl(VarDecl* variable)
    {
        hash_.AddSubDecl(variable);
        hash_.AddBoolean(variable->getTLSKind() != VarDecl::TLS_None);
        hash_.AddBoolean(variable->getStorageClass() == SC_Extern);
        Attributes(variable);
        return true;
    }

    bool VisitTypedefNameDecl(TypedefNameDecl* name)
    {
        hash_.AddSubDecl(name);
        Attributes(name);
        return true;
    }

    bool VisitAttributedStmt(AttributedStmt* statement)
    {
        for (const Attr* attribute : statement->getAttrs()) {
            Said(attribute);
        }
        return true;
    }

    // A local class or enumeration, and a local class's functions.
    bool VisitTagDecl(TagDecl* tag)
    {
        if (const auto* record = dyn_cast<CXXRecordDecl>(tag);
            record != nullptr && !record->isLambda() && record->isThisDeclarationADefinition()) {
            Class(record);
        } else if (const auto* enumeration = dyn_cast<EnumDecl>(tag);
                   enumeration != nullptr && enumeration->isThisDeclarationADefinition()) {
            hash_.AddEnumDecl(enumeration);
        }
        return true;
    }
    bool VisitFunctionDecl(FunctionDecl* function)
    {
        if (const auto* method = dyn_cast<CXXMethodDecl>(function);
            method == nullptr || !method->getParent()->isLambda()) {
            hash_.AddFunctionDecl(function);
        }
        return true;
    }

private:
    void Parameters(const TemplateParameterList* parameters)
    {
        if (parameters == nullptr) {
            return;
        }
        hash_.AddTemplateParameterList(parameters);
        if (const Expr* constraint = parameters->getRequiresClause()) {
            Statement(constraint);
        }
    }

    // A statement: its hash, and what the hash passes over in it.
    void Statement(const Stmt* statement)
    {
        if (statement != nullptr) {
            hash_.AddStmt(statement);
            TraverseStmt(const_cast<Stmt*>(statement));
        }
    }

    // A function; with its body, or (a class's member) without it.
    void Function(const FunctionDecl* function, bool body)
    {
        hash_.AddFunctionDecl(function, !body);
        hash_.AddBoolean(function->isConstexpr());
        hash_.AddBoolean(function->isConsteval());
        hash_.AddBoolean(function->isDeleted());
        hash_.AddBoolean(function->isExplicitlyDefaulted());
        if (const auto* method = dyn_cast<CXXMethodDecl>(function)) {
            hash_.AddBoolean(method->isVirtual());
            hash_.AddBoolean(method->isConst());
            hash_.AddBoolean(method->isVolatile());
            hash_.AddBoolean(method->getRefQualifier() == RQ_LValue);
            hash_.AddBoolean(method->getRefQualifier() == RQ_RValue);
        }
        if (const ExplicitSpecifier explicitly = ExplicitSpecifier::getFromDecl(const_cast<FunctionDecl*>(function));
            explicitly.isSpecified()) {
            hash_.AddBoolean(explicitly.isExplicit());
            if (const Expr* condition = explicitly.getExpr()) {
                hash_.AddStmt(condition);
            }
        }
        Attributes(function);
        if (const Expr* constraint = function->getTrailingRequiresClause()) {
            Statement(constraint);
        }
        for (const ParmVarDecl* parameter : function->parameters()) {
            Attributes(parameter);
        }
        if (const auto* constructor = dyn_cast<CXXConstructorDecl>(function)) {
            for (const CXXCtorInitializer* init : constructor->inits()) {
                if (!init->isWritten()) {
                    continue;
                }
                hash_.AddBoolean(init->isAnyMemberInitializer());
                if (const FieldDecl* member = init->getAnyMember()) {
                    hash_.AddDecl(member);
                } else if (const TypeSourceInfo* type = init->getTypeSourceInfo()) {
                    hash_.AddQualType(type->getType());
                }
                Statement(init->getInit());
            }
        }
        if (body && function->doesThisDeclarationHaveABody()) {
            TraverseStmt(function->getBody());
        }
    }

    // A variable: as a local is read, with its initialiser.
    void Variable(const VarDecl* variable)
    {
        VisitVarDecl(const_cast<VarDecl*>(variable));
        if (const Expr* init = variable->getInit()) {
            TraverseStmt(const_cast<Expr*>(init));
        }
    }

    void Class(const CXXRecordDecl* record)
    {
        hash_.AddDecl(record);
        hash_.AddBoolean(record->isClass());
        hash_.AddBoolean(record->isUnion());
        Attributes(record);
        for (const CXXBaseSpecifier& base : record->bases()) {
            hash_.AddQualType(base.getType());
            hash_.AddBoolean(base.isVirtual());
            hash_.AddBoolean(base.isPackExpansion());
            hash_.AddBoolean(base.getAccessSpecifierAsWritten() == AS_public);
            hash_.AddBoolean(base.getAccessSpecifierAsWritten() == AS_protected);
            hash_.AddBoolean(base.getAccessSpecifierAsWritten() == AS_private);
        }
        for (const Decl* member : record->decls()) {
            if (member->isImplicit()) {
                continue;
            }
            if (const auto* templated = dyn_cast<FunctionTemplateDecl>(member)) {
                Parameters(templated->getTemplateParameters());
                member = templated->getTemplatedDecl();
            }
            if (const auto* function = dyn_cast<FunctionDecl>(member)) {
                Function(function, false);
            } else if (const auto* nested = dyn_cast<CXXRecordDecl>(member);
                       nested != nullptr && nested->isThisDeclarationADefinition()) {
                // (A nested class of a name has a record of its own; an
                // unnamed one's members are the class's.)
                if (nested->getIdentifier() || nested->getTypedefNameForAnonDecl()) {
                    hash_.AddDecl(nested);
                } else {
                    Class(nested);
                }
            } else if (const auto* enumeration = dyn_cast<EnumDecl>(member);
                       enumeration != nullptr && enumeration->isThisDeclarationADefinition()) {
                hash_.AddEnumDecl(enumeration);
            } else if (const auto* variable = dyn_cast<VarDecl>(member)) {
                Variable(variable);
            } else {
                hash_.AddSubDecl(member);
                if (const auto* field = dyn_cast<FieldDecl>(member)) {
                    Attributes(field);
                    if (const Expr* init = field->getInClassInitializer()) {
                        TraverseStmt(const_cast<Expr*>(init));
                    }
                }
            }
        }
    }

    void Attributes(const Decl* decl)
    {
        for (const Attr* attribute : decl->attrs()) {
            if (!attribute->isImplicit()) {
                Said(attribute);
            }
        }
    }
    void Said(const Attr* attribute)
    {
        extra_ += recorder_.Said(attribute);
        extra_ += '\n';
    }

    Recorder& recorder_;
    ODRHash hash_;
    std::string extra_;  // what it says beside the hash
};

std::uint64_t Recorder::MeaningOf(const Decl* decl, std::string_view pragmas)
{
    return Meaning(*this).Of(decl, pragmas);
}

bool Recorder::References(Decl* decl, bool owns)
{
    Walker finder(*this, decl, owns);
    if (decl->isTemplated()) {
        // A template is its tokens, and what its parameters' default
        // arguments name: each instance refers to what is its own.
        if (const TemplateParameterList* parameters = ParametersOf(decl)) {
            for (NamedDecl* parameter : *parameters) {
                finder.TraverseDecl(parameter);
            }
        }
        return finder.Done();
    }
    if (auto* variable = dyn_cast<VarDecl>(decl)) {
        if (Expr* init = variable->getInit()) {
            finder.TraverseStmt(init);
        }
    } else if (auto* function = dyn_cast<FunctionDecl>(decl)) {
        if (auto* constructor = dyn_cast<CXXConstructorDecl>(function)) {
            for (CXXCtorInitializer* init : constructor->inits()) {
                if (init->isWritten()) {
                    finder.TraverseStmt(init->getInit());
                }
            }
        }
        finder.TraverseStmt(function->getBody());
    } else if (auto* record = dyn_cast<CXXRecordDecl>(decl)) {
        finder.ReadsTypes(false);
        for (const CXXBaseSpecifier& base : record->bases()) {
            finder.TraverseTypeLoc(base.getTypeSourceInfo()->getTypeLoc());
        }
        finder.ReadsTypes(true);
        for (FieldDecl* field : record->fields()) {
            if (TypeSourceInfo* type = field->getTypeSourceInfo()) {
                finder.ReadsTypes(false);
                finder.TraverseTypeLoc(type->getTypeLoc());
                finder.ReadsTypes(true);
            }
            if (field->hasInClassInitializer()) {
                finder.TraverseStmt(field->getInClassInitializer());
            }
        }
        // What its other members declare: each function's type (with its
        // parameters' default arguments), each static member's and each
        // member type's, by what the names in them mean and as the language
        // reads them. (Bodies and nested classes are definitions of their
        // own, and read their types' values.)
        finder.ReadsTypes(false);
        for (Decl* member : record->decls()) {
            if (member->isImplicit()) {
                continue;
            }
            if (auto* templated = dyn_cast<FunctionTemplateDecl>(member)) {
                member = templated->getTemplatedDecl();
            }
            if (auto* function = dyn_cast<FunctionDecl>(member)) {
                // (A return type that its body deduces is as written: a
                // source that calls it deduces it, another may not.)
                finder.Declares(function->getTypeSourceInfo(),
                                function->getDeclaredReturnType()->getContainedDeducedType() != nullptr
                                    ? QualType()
                                    : DeclaredType(function));
            } else if (auto* variable = dyn_cast<VarDecl>(member)) {
                finder.Declares(variable->getTypeSourceInfo(), variable->getType());
            } else if (auto* name = dyn_cast<TypedefNameDecl>(member)) {
                finder.Declares(name->getTypeSourceInfo(), name->getUnderlyingType());
            }
        }
        finder.ReadsTypes(true);
    } else if (auto* enumeration = dyn_cast<EnumDecl>(decl)) {
        // (An enumerator initialised from a constant of the source's own.)
        for (EnumConstantDecl* enumerator : enumeration->enumerators()) {
            if (Expr* init = enumerator->getInitExpr()) {
                finder.TraverseStmt(init);
            }
        }
    }
    if (!owns) {
        if (const auto* value = dyn_cast<ValueDecl>(decl); value != nullptr && !isa<FieldDecl>(value)) {
            finder.Read(value->getType());  // (a function's parameters and result, a variable's type)
        }
        finder.WriteMeanings();
    }
    return finder.Done();
}

class Consumer : public ASTConsumer {
public:
    explicit Consumer(CompilerInstance& compiler)
        : compiler_(compiler), system_(compiler.getPreprocessor()), tokens_(compiler.getPreprocessor(), system_)
    {
        compiler.getPreprocessor().addPPCallbacks(std::make_unique<Expansions>(tokens_));
    }

    void HandleCXXStaticMemberVarInstantiation(VarDecl* variable) override { instantiated_.push_back(variable); }

    void HandleTranslationUnit(ASTContext& context) override
    {
        DiagnosticsEngine& diagnostics = compiler_.getDiagnostics();
        if (diagnostics.hasErrorOccurred()) {
            return;
        }
        tokens_.Sort();
        std::string text;
        const SourceManager& sources = context.getSourceManager();
        llvm::SmallString<256> source;
        if (const FileEntry* main = sources.getFileEntryForID(sources.getMainFileID())) {
            if (llvm::sys::fs::real_path(main->getName(), source)) {
                source = main->getName();
            }
        }
        record::WriteFormat(text);
        Write<Line::Source>(text, std::string_view(source.str()));
        Recorder recorder(context, system_, tokens_, text);
        Walker(recorder, nullptr).TraverseDecl(context.getTranslationUnitDecl());
        for (VarDecl* variable : instantiated_) {
            for (VarDecl* redeclaration : variable->redecls()) {
                recorder.RecordInstantiated(redeclaration);
            }
        }
        text += recorder.Declarations();
        Write<Line::Unrecorded>(text, record::Digests{recorder.Unjudged()});
        Write<Line::End>(text);
        // Into the object: as assembly at file scope, which the code
        // generation that runs after this (in the compile, or at the link's
        // optimisation for bitcode) puts in the record's section.
        const std::string assembly = record::Assembly(text);
        QualType type = context.getConstantArrayType(
            context.CharTy.withConst(), llvm::APInt(32, assembly.size() + 1), nullptr, ArrayType::Normal, 0);
        StringLiteral* literal =
            StringLiteral::Create(context, assembly, StringLiteral::Ascii, false, type, SourceLocation());
        Decl* decl = FileScopeAsmDecl::Create(
            context, context.getTranslationUnitDecl(), literal, SourceLocation(), SourceLocation());
        compiler_.getASTConsumer().HandleTopLevelDecl(DeclGroupRef(decl));
    }

private:
    CompilerInstance& compiler_;
    SystemFiles system_;
    Tokens tokens_;
    std::vector<VarDecl*> instantiated_;
};

class RecordDefinitionsAction : public PluginASTAction {
protected:
    std::unique_ptr<ASTConsumer> CreateASTConsumer(CompilerInstance& compiler, llvm::StringRef) override
    {
        // (Only a compile that makes code has an object to hold the record:
        // not a precompiled header's, nor one that checks syntax alone.)
        switch (compiler.getFrontendOpts().ProgramAction) {
        case frontend::EmitAssembly:
        case frontend::EmitBC:
        case frontend::EmitObj:
            return std::make_unique<Consumer>(compiler);
        default:
            return std::make_unique<ASTConsumer>();
        }
    }

    bool ParseArgs(const CompilerInstance& compiler, const std::vector<std::string>& arguments) override
    {
        if (!arguments.empty()) {
            DiagnosticsEngine& diagnostics = compiler.getDiagnostics();
            diagnostics.Report(diagnostics.getCustomDiagID(DiagnosticsEngine::Error,
                                                           "the definitions' record takes no argument, given '%0'"))
                << arguments.front();
            return false;
        }
        return true;
    }

    // (Before the code generation, which then takes the record as the
    // source's own assembly.)
    ActionType getActionType() override { return AddBeforeMainAction; }
};

}  // namespace

static FrontendPluginRegistry::Add<RecordDefinitionsAction> X("record-definitions",
                                                              "record what the source defines for the link's check");
