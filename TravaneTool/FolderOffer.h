#pragma once
// What the folder browser's OK offers, and whose act wins. The folder that
// the field shows is checked off the window's thread (QuestionThreads.h);
// OK is offered only once the answer about what is shown has come, takes
// only what that answer is about, and waits while any question about what is
// shown is out. An answer about a text no longer shown is dropped.
//
// The user's acts (a key, a click, a selection, typing) are counted here
// too: whatever lands later (a listing, an answer) moves neither the cursor,
// the selection nor the field once the user has acted since, and an OK that
// waits for an answer is dropped by the user's next act.
//
// The machine holds no widget: the browser tells it what happens, and shows
// what it says. Its answers come on the window's thread, as the questions'
// deliver function hands them there.
#include <functional>
#include <optional>
#include <string>

#include "FolderText.h"
#include "QuestionThreads.h"

namespace TravaneTool {

class FolderOffer {
public:
    // What OK would choose, as the field shows it: its text, read over the
    // folder that the field shows last (field); the selected folder
    // (selected; "" where none, or a row that is no folder, is selected);
    // and the folder that a relative name is taken under (under: the
    // selected folder, or the folder that the cursor's row stands in where
    // it is no folder, as a placeholder or a new folder's row; "" where no
    // row is selected).
    struct Shown {
        FolderField field;
        std::string text, selected, under;
    };
    // The answer about what is shown: the folder that it names, none where
    // it names none, and why that cannot be chosen ("" where it can).
    struct Checked {
        std::optional<std::string> folder;
        std::string why;
    };
    // Checks what is shown. It runs on a question thread, which a dead disk
    // may hold for good: it holds copies only, never the browser.
    using Check = std::function<Checked(const Shown&)>;

    enum class State {
        Nothing,   // nothing is chosen yet: OK is grey, nothing is said
        Checking,  // the check of what is shown is out: OK is grey
        Making,    // a question about the shown row is out (its making): OK waits
        Offered,   // OK takes the folder
        Refused,   // OK is grey, and the reason is said
    };

    // What OK does.
    struct OkAnswer {
        enum class Kind {
            Take,    // the browser ends with folder
            Wait,    // the answer is out: OK takes it when it comes, where it can
            Refuse,  // the browser stays, saying why (nothing where why is "")
        } kind;
        std::string folder, why;
    };

    // Where the cursor's placeholder goes, its folder listed.
    enum class Landing {
        BackToFolder,  // nothing was done since: the cursor goes back to its folder, the field following it
        Quietly,       // the user acted since: the cursor goes to its folder, the field and the offer stay
    };

    // changed is told of every change of State on the window's thread;
    // take, of a folder that an OK that waited takes.
    FolderOffer(QuestionThreads::Deliver deliver, Check check, std::function<void()> changed,
                std::function<void(const std::string& folder)> take);
    FolderOffer(const FolderOffer&) = delete;
    FolderOffer& operator=(const FolderOffer&) = delete;

    // The user typed into the field: an act of the user's; the field holds
    // the user's text (empty, it is refused as "Save in" refuses it) until
    // it follows the selection again.
    void Typed(Shown shown);
    // The field follows the selection (its text shown.text): the user's
    // selection, after Acted, or the browser's own move. placeholder: the
    // cursor is on a row that stands for a folder being read.
    void Followed(Shown shown, bool placeholder);
    // The user did something (a key, a click, a selection, a folder opened
    // or closed): an OK that waits is dropped, and what lands from now on
    // moves nothing.
    void Acted();
    // The placeholder that the cursor is on goes, its folder listed.
    Landing PlaceholderListed() const;
    // Whether the user has acted since acts (a count of Acts()).
    bool ActedSince(unsigned acts) const { return acts_ != acts; }
    unsigned Acts() const { return acts_; }

    // OK (a click, its letter, Enter): an act of the user's.
    OkAnswer Ok();

    // A question about the shown row other than its check is out, as a new
    // folder's making: OK waits until it has ended. Each start is ended
    // once. made: the folder made is shown already (Followed), and an OK
    // that waits takes the answer about it; else an OK that waits is
    // dropped, and what was offered before is offered again.
    void MakingStarted();
    void MakingEnded(bool made);

    // No answer comes from now on, and nothing is told.
    void Forget();

    State Current() const;
    bool OffersOk() const { return Current() == State::Offered; }
    // Why OK is grey, where it is Refused.
    const std::string& Why() const { return checked_ ? checked_->why : none_; }
    // The field holds what the user typed, not the selection's path.
    bool FieldTyped() const { return typed_; }

private:
    void Ask(Shown shown, bool nothing);
    void Answer(Checked checked);
    // Tells the browser of a change; unless forgotten.
    void Tell();
    // An OK that waits takes what is offered once nothing is out.
    void TakeIfWaited();

    QuestionThreads questions_;
    const Check check_;
    const std::function<void()> changed_;
    const std::function<void(const std::string&)> take_;
    unsigned asked_ = 0;                   // the number of the latest check asked
    std::optional<Checked> checked_;       // its answer; none while it is out
    int making_ = 0;                       // other questions out about the shown row
    bool okWaits_ = false;                 // OK came while a question was out
    bool typed_ = false;                   // the field holds the user's text
    unsigned acts_ = 0;                    // the user's acts so far
    std::optional<unsigned> placeholder_;  // the acts when the cursor went onto a placeholder
    bool forgotten_ = false;
    const std::string none_;
};

}  // namespace TravaneTool
