// What the folder browser's OK offers, without a display: checks run on
// plext's own question threads against a file system that never answers
// under /dead; OK is offered only for the answer about what is shown and
// takes only what it is about; and what lands after the user has acted moves
// nothing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FolderOffer.h"
#include "WindowThread.h"

using namespace TravaneTool;

using TravaneToolTest::Clock;
using TravaneToolTest::WindowThread;

namespace {

using State = FolderOffer::State;
using Kind = FolderOffer::OkAnswer::Kind;
using Landing = FolderOffer::Landing;

// A file system whose folders under /dead and /slow answer only once the
// test lets them (/dead at the test's end); a folder under /refused is
// refused with the reason "refused"; any other is taken as it is typed.
struct FakeDisk {
    std::mutex mutex;
    std::condition_variable changed;
    bool slowAnswers = false, deadAnswers = false;
    int waiting = 0;
    std::atomic<int> running{0};             // checks begun and not yet returned
    std::atomic<int> asked{0}, answered{0};  // checks begun, and their answers run on the window's thread

    FolderOffer::Checked Check(const FolderOffer::Shown& shown)
    {
        ++asked;
        ++running;
        const auto under = [&](const char* prefix) { return shown.text.rfind(prefix, 0) == 0; };
        if (under("/dead") || under("/slow")) {
            std::unique_lock<std::mutex> lock(mutex);
            ++waiting;
            changed.notify_all();
            changed.wait(lock, [&] { return under("/dead") ? deadAnswers : slowAnswers; });
            --waiting;
        }
        FolderOffer::Checked checked{shown.text, under("/refused") ? "refused" : ""};
        --running;
        return checked;
    }
    void Let(bool& answers)
    {
        std::lock_guard<std::mutex> lock(mutex);
        answers = true;
        changed.notify_all();
    }
    bool WaitWaiting(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, TravaneToolTest::kPatience, [&] { return waiting >= count; });
    }
};

class Offer : public ::testing::Test {
protected:
    // Every folder answers at the end, and the test ends once its checks are
    // back, so that the next test has every question thread.
    void TearDown() override
    {
        offer.Forget();
        disk->Let(disk->slowAnswers);
        disk->Let(disk->deadAnswers);
        EXPECT_TRUE(window.RunUntil([this] { return disk->running == 0; }));
    }

    static FolderOffer::Shown Text(const std::string& text, const std::string& selected = "/start")
    {
        return {FolderField(nullptr, nullptr), text, selected, selected};
    }
    bool Settles(State state)
    {
        return window.RunUntil([&] { return offer.Current() == state; });
    }
    // Every check asked so far has returned, and its answer has been taken
    // up or dropped.
    void Drain()
    {
        ASSERT_TRUE(window.RunUntil([this] { return disk->running == 0 && disk->answered == disk->asked; }));
        window.RunFor(std::chrono::milliseconds(0));
    }

    WindowThread window;
    std::shared_ptr<FakeDisk> disk = std::make_shared<FakeDisk>();
    std::vector<std::string> taken;
    int changes = 0;
    FolderOffer offer{[deliver = window.Deliver(), disk = disk](std::function<void()> work) {
                          deliver([work = std::move(work), disk] {
                              work();
                              ++disk->answered;
                          });
                      },
                      [disk = disk](const FolderOffer::Shown& shown) { return disk->Check(shown); },
                      [this] { ++changes; },
                      [this](const std::string& folder) { taken.push_back(folder); }};
};

TEST_F(Offer, TwoHundredChangesUnderADeadFolderHoldNoLaterFolder)
{
    for (int change = 0; change < 200; ++change) {
        offer.Typed(Text("/dead/" + std::string(change + 1, 'x')));
        EXPECT_EQ(offer.Current(), State::Checking);
        EXPECT_FALSE(offer.OffersOk());
    }
    ASSERT_TRUE(disk->WaitWaiting(1));
    const Clock::time_point typed = Clock::now();
    offer.Typed(Text("/healthy"));
    ASSERT_TRUE(Settles(State::Offered));
    EXPECT_LT(Clock::now() - typed, std::chrono::seconds(1)) << "the healthy folder waited for the dead one";
    const FolderOffer::OkAnswer ok = offer.Ok();
    EXPECT_EQ(ok.kind, Kind::Take);
    EXPECT_EQ(ok.folder, "/healthy");
    // The dead folder answers at last: nobody hears it.
    disk->Let(disk->deadAnswers);
    Drain();
    EXPECT_EQ(offer.Current(), State::Offered);
    EXPECT_EQ(offer.Ok().folder, "/healthy");
}

TEST_F(Offer, AnAnswerAboutATextNoLongerShownIsDropped)
{
    // Asked, then nothing shown (a placeholder selected): its late answer
    // offers nothing.
    offer.Typed(Text("/slow/a"));
    ASSERT_TRUE(disk->WaitWaiting(1));
    offer.Followed(Text("", ""), true);
    EXPECT_EQ(offer.Current(), State::Nothing);
    disk->Let(disk->slowAnswers);
    Drain();
    EXPECT_EQ(offer.Current(), State::Nothing);
    EXPECT_EQ(offer.Ok().kind, Kind::Refuse);
    EXPECT_TRUE(taken.empty());
}

// Each case: a folder offered, then what the user does; what OK answers
// when pressed while the latest check is out, and what it takes once the
// check has answered.
TEST_F(Offer, OkTakesOnlyWhatTheLatestAnswerIsAbout)
{
    offer.Typed(Text("/first"));
    ASSERT_TRUE(Settles(State::Offered));

    // Another folder typed, slow: OK waits for it, not for the one before.
    offer.Typed(Text("/slow/second"));
    EXPECT_EQ(offer.Ok().kind, Kind::Wait);
    disk->Let(disk->slowAnswers);
    ASSERT_TRUE(window.RunUntil([&] { return !taken.empty(); }));
    EXPECT_EQ(taken, std::vector<std::string>{"/slow/second"});
    taken.clear();

    // A refused folder: OK waits, then takes nothing, and says why.
    offer.Typed(Text("/refused/third"));
    EXPECT_EQ(offer.Ok().kind, Kind::Wait);
    ASSERT_TRUE(Settles(State::Refused));
    EXPECT_EQ(offer.Why(), "refused");
    const FolderOffer::OkAnswer refused = offer.Ok();
    EXPECT_EQ(refused.kind, Kind::Refuse);
    EXPECT_EQ(refused.why, "refused");

    // OK, then the user acts before the answer (types on): OK is dropped.
    offer.Typed(Text("/fourth"));
    EXPECT_EQ(offer.Ok().kind, Kind::Wait);
    offer.Typed(Text("/fifth"));
    ASSERT_TRUE(Settles(State::Offered));
    Drain();
    EXPECT_TRUE(taken.empty()) << taken.front();
    EXPECT_EQ(offer.Ok().folder, "/fifth");

    // The field emptied by the user, over a selected folder: refused, as
    // "Save in" refuses it, where nothing selected and nothing typed offers
    // nothing.
    offer.Typed(Text("", "/start"));
    EXPECT_EQ(offer.Current(), State::Checking);
    offer.Typed(Text("", ""));
    EXPECT_EQ(offer.Current(), State::Nothing);
}

// A question about the shown row other than its check (a new folder's
// making) holds OK: made, OK takes the folder made once its check answers;
// not made, OK is dropped and what was offered is offered again.
TEST_F(Offer, OkWaitsWhileAMakingIsOut)
{
    offer.Followed(Text("/start"), false);
    ASSERT_TRUE(Settles(State::Offered));

    offer.MakingStarted();
    EXPECT_EQ(offer.Current(), State::Making);
    EXPECT_FALSE(offer.OffersOk());
    EXPECT_EQ(offer.Ok().kind, Kind::Wait);
    offer.MakingEnded(false);
    EXPECT_EQ(offer.Current(), State::Offered);
    EXPECT_TRUE(taken.empty());

    offer.MakingStarted();
    EXPECT_EQ(offer.Ok().kind, Kind::Wait);
    const int before = changes;
    offer.Followed(Text("/start/made", "/start/made"), false);
    // Told of the check asked, then of its answer.
    ASSERT_TRUE(window.RunUntil([&] { return changes == before + 2; }));
    EXPECT_TRUE(taken.empty()) << "OK took a folder while the making was out";
    offer.MakingEnded(true);
    EXPECT_EQ(taken, std::vector<std::string>{"/start/made"});
}

// The cursor on a folder's placeholder while the folder is read: when the
// listing lands, the cursor goes back to its folder, the field following it,
// only where the user has done nothing since; after typing, the field keeps
// what was typed and OK takes it.
TEST_F(Offer, AListingLandingAfterTheUsersActMovesNothing)
{
    struct Case {
        const char* name;
        void (*act)(FolderOffer&);
        Landing landing;
        bool typed;
    };
    const Case cases[] = {
        {"nothing done since", [](FolderOffer&) {}, Landing::BackToFolder, false},
        {"clicked the field", [](FolderOffer& offer) { offer.Acted(); }, Landing::Quietly, false},
        {"typed a folder", [](FolderOffer& offer) { offer.Typed(Text("/other", "")); }, Landing::Quietly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user moves the cursor onto the placeholder of a slow folder.
        offer.Acted();
        offer.Followed(Text("", ""), true);
        c.act(offer);
        EXPECT_EQ(offer.PlaceholderListed(), c.landing);
        EXPECT_EQ(offer.FieldTyped(), c.typed);
    }
    // After typing, OK takes what was typed, whatever has landed.
    ASSERT_TRUE(Settles(State::Offered));
    EXPECT_EQ(offer.Ok().folder, "/other");
}

}  // namespace
