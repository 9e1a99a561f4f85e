/*
 * Works out whether OK can take the folder shown, and keeps an OK that came too early until the
 * answer is in. Typed and Followed both go through Ask, which numbers each question and drops the
 * old answer; Answer stores the new one, tells the browser and lets a waiting OK take the folder.
 * The state is not stored: Current derives it from making_ and checked_ on each call.
 */
#include "FolderOffer.h"

#include <utility>

namespace TravaneTool {

FolderOffer::FolderOffer(QuestionThreads::Deliver deliver, Check check, std::function<void()> changed,
                         std::function<void(const std::string& folder)> take)
    : questions_(std::move(deliver)), check_(std::move(check)), changed_(std::move(changed)), take_(std::move(take))
{
}

void FolderOffer::Typed(Shown shown)
{
    Acted();
    typed_ = true;
    placeholder_.reset();
    // Nothing selected and nothing typed: nothing is chosen yet.
    const bool nothing = shown.selected.empty() && shown.text.empty();
    Ask(std::move(shown), nothing);
}

void FolderOffer::Followed(Shown shown, bool placeholder)
{
    // No act is counted here, so the browser's own move leaves a waiting OK standing.
    typed_ = false;
    if (placeholder) placeholder_ = acts_;
    else placeholder_.reset();
    const bool nothing = shown.selected.empty();
    Ask(std::move(shown), nothing);
}

void FolderOffer::Acted()
{
    ++acts_;
    okWaits_ = false;
}

FolderOffer::Landing FolderOffer::PlaceholderListed() const
{
    // Noted at 4 acts, the placeholder still matches at 4; one key makes it 5, and the landing is
    // quiet.
    return placeholder_ && *placeholder_ == acts_ ? Landing::BackToFolder : Landing::Quietly;
}

void FolderOffer::Ask(Shown shown, bool nothing)
{
    if (forgotten_) return;
    // An answer still on its way is about a text no longer shown: it is
    // dropped when it comes.
    const unsigned asked = ++asked_;
    checked_.reset();
    if (nothing) {
        // Neither folder nor reason: Current reads this as Nothing.
        checked_ = Checked{};
    } else {
        questions_.Ask<Checked>([check = check_, shown = std::move(shown)] { return check(shown); },
                                [this, asked](Checked checked) {
                                    if (asked == asked_ && !forgotten_) Answer(std::move(checked));
                                });
    }
    Tell();
}

void FolderOffer::Answer(Checked checked)
{
    checked_ = std::move(checked);
    Tell();
    TakeIfWaited();
}

void FolderOffer::Tell()
{
    if (!forgotten_) changed_();
}

void FolderOffer::TakeIfWaited()
{
    if (forgotten_ || !okWaits_ || Current() == State::Checking || Current() == State::Making) return;
    // Cleared for a refused answer too, so a later offer is not taken by an old OK.
    okWaits_ = false;
    if (Current() == State::Offered) take_(*checked_->folder);
}

FolderOffer::OkAnswer FolderOffer::Ok()
{
    // This clears okWaits_, so it must come before the wait is set below.
    Acted();
    switch (Current()) {
    case State::Checking:
    case State::Making:
        okWaits_ = true;
        return {OkAnswer::Kind::Wait, "", ""};
    case State::Offered:
        return {OkAnswer::Kind::Take, *checked_->folder, ""};
    case State::Nothing:
    case State::Refused:
        break;
    }
    return {OkAnswer::Kind::Refuse, "", Why()};
}

void FolderOffer::MakingStarted()
{
    ++making_;
    Tell();
}

void FolderOffer::MakingEnded(bool made)
{
    if (making_ > 0) --making_;
    // checked_ may still offer the earlier folder, which TakeIfWaited would otherwise take.
    if (!made) okWaits_ = false;
    Tell();
    TakeIfWaited();
}

void FolderOffer::Forget()
{
    forgotten_ = true;
    questions_.Forget();
}

FolderOffer::State FolderOffer::Current() const
{
    // Tested first, as checked_ may hold an answer from before the making.
    if (making_ > 0) return State::Making;
    if (!checked_) return State::Checking;
    if (!checked_->folder) return checked_->why.empty() ? State::Nothing : State::Refused;
    return checked_->why.empty() ? State::Offered : State::Refused;
}

}  // namespace TravaneTool
