// Questions asked on plext's own threads: only the latest question of a
// purpose is asked and answered, a question that a disk holds is left to it
// and replaced, the threads are bounded, and a forgotten purpose gets no
// answer. The window's thread is the test's own, which runs what is handed
// to it.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestionThreads.h"
#include "WindowThread.h"

using namespace TravaneTool;

using TravaneToolTest::Clock;
using TravaneToolTest::kPatience;
using TravaneToolTest::WindowThread;

namespace {

// A disk that answers when the test lets it.
class Disk {
public:
    ~Disk() { Answer(); }
    // A question to it: waits until the disk answers.
    void Ask()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++asked_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return answering_; });
    }
    void Answer()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answering_ = true;
        changed_.notify_all();
    }
    // Waits until count questions have come to it.
    bool WaitAsked(int count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return asked_ >= count; });
    }
    int Asked()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int asked_ = 0;
    bool answering_ = false;
};

// What the questions' threads did. Each question holds it and its disk, so
// that a thread that returns late touches nothing that has gone.
struct Record {
    std::mutex mutex;
    std::vector<std::string> asked;
    std::atomic<int> running{0};  // questions begun and not yet returned
};

class Questions : public ::testing::Test {
protected:
    // Every disk answers at the end, and the test ends once its questions'
    // threads are back, leaving the bound whole to the next test.
    void TearDown() override
    {
        for (const auto& disk : disks_) disk->Answer();
        EXPECT_TRUE(AllBack());
    }
    std::shared_ptr<Disk> NewDisk() { return disks_.emplace_back(std::make_shared<Disk>()); }
    // A question that notes name in the record, waits for disk to answer
    // (none: answers at once) and returns name.
    std::function<std::string()> Question(const std::string& name, std::shared_ptr<Disk> disk = nullptr)
    {
        return [record = record_, name, disk] {
            ++record->running;
            {
                std::lock_guard<std::mutex> lock(record->mutex);
                record->asked.push_back(name);
            }
            if (disk) disk->Ask();
            --record->running;
            return name;
        };
    }
    std::function<void(std::string)> Answer()
    {
        return [this](std::string name) { answers.push_back(std::move(name)); };
    }
    std::vector<std::string> Asked()
    {
        std::lock_guard<std::mutex> lock(record_->mutex);
        return record_->asked;
    }
    bool AllBack()
    {
        return window.RunUntil([this] { return record_->running == 0; });
    }

    WindowThread window;
    std::vector<std::string> answers;

private:
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    std::vector<std::shared_ptr<Disk>> disks_;
};

TEST_F(Questions, OnlyTheLatestIsAskedOnceTheOneRunningReturnsAndOnlyItIsAnswered)
{
    auto slow = NewDisk();
    QuestionThreads questions(window.Deliver());
    questions.Ask<std::string>(Question("first", slow), Answer());
    ASSERT_TRUE(slow->WaitAsked(1));
    for (const char* name : {"second", "third", "latest"}) questions.Ask<std::string>(Question(name), Answer());
    slow->Answer();
    ASSERT_TRUE(window.RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"latest"});
    EXPECT_EQ(Asked(), (std::vector<std::string>{"first", "latest"}));
}

TEST_F(Questions, ADeadDiskHoldsNoLaterQuestionAndItsLateAnswerIsDropped)
{
    // A field changed 200 times under a folder that never answers, then a
    // folder that answers.
    auto dead = NewDisk();
    QuestionThreads questions(window.Deliver());
    for (int change = 0; change < 200; ++change)
        questions.Ask<std::string>(Question("dead " + std::to_string(change), dead), Answer());
    ASSERT_TRUE(dead->WaitAsked(1));
    questions.Ask<std::string>(Question("healthy"), Answer());
    ASSERT_TRUE(window.RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"healthy"});
    // Most changes were never asked: each waited in the place of the one
    // before it.
    EXPECT_LT(dead->Asked(), 200);
    // The disk comes back: what it held answers, and nobody hears it.
    dead->Answer();
    ASSERT_TRUE(AllBack());
    window.RunFor(std::chrono::milliseconds(0));
    EXPECT_EQ(answers, std::vector<std::string>{"healthy"});
}

TEST_F(Questions, PastTheBoundAQuestionWaitsForAHeldThreadToReturn)
{
    auto dead = NewDisk();
    std::vector<std::unique_ptr<QuestionThreads>> purposes;
    for (int i = 0; i < kMaxQuestionThreads; ++i) {
        purposes.push_back(std::make_unique<QuestionThreads>(window.Deliver()));
        purposes.back()->Ask<std::string>(Question("held", dead), [](std::string) {});
    }
    ASSERT_TRUE(dead->WaitAsked(kMaxQuestionThreads));
    QuestionThreads latecomer(window.Deliver());
    latecomer.Ask<std::string>(Question("latecomer"), Answer());
    // Longer than a question takes to be held: still not asked.
    window.RunFor(4 * kHeldAfter);
    EXPECT_TRUE(answers.empty());
    dead->Answer();
    ASSERT_TRUE(window.RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"latecomer"});
}

TEST_F(Questions, AForgottenPurposeIsNeitherAskedNorAnswered)
{
    auto slow = NewDisk();
    {
        QuestionThreads questions(window.Deliver());
        questions.Ask<std::string>(Question("running", slow), Answer());
        ASSERT_TRUE(slow->WaitAsked(1));
        questions.Ask<std::string>(Question("waiting"), Answer());
    }  // the asker goes
    slow->Answer();
    ASSERT_TRUE(AllBack());
    window.RunFor(2 * kHeldAfter);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Asked(), std::vector<std::string>{"running"});
}

// A child forked while a question is held (the dispatcher and the question's
// thread stay in the parent) asks afresh and gets its answer; and a process
// whose question never returns still exits at once.
TEST_F(Questions, AForkedChildAsksAfreshAndExitsWhileAQuestionHangs)
{
    auto dead = NewDisk();
    QuestionThreads held(window.Deliver());
    held.Ask<std::string>(Question("held", dead), [](std::string) {});
    ASSERT_TRUE(dead->WaitAsked(1));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WindowThread childWindow;
        QuestionThreads questions(childWindow.Deliver());
        bool answered = false;
        questions.Ask<int>([] { return 7; }, [&](int seven) { answered = seven == 7; });
        if (!childWindow.RunUntil([&] { return answered; })) _exit(1);
        // A question that never returns keeps no one waiting.
        QuestionThreads hanging(childWindow.Deliver());
        hanging.Ask<int>(
            [] {
                for (;;) pause();
                return 0;
            },
            [](int) {});
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
