#pragma once
// The window's thread of a headless test: what plext's question threads hand
// to it waits here until the test runs it. What waits is shared with the
// threads, which may hand something over as the test ends.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "QuestionThreads.h"

namespace TravaneToolTest {

using Clock = std::chrono::steady_clock;
// Far above what anything here takes, however busy the machine.
constexpr std::chrono::seconds kPatience{60};

class WindowThread {
public:
    TravaneTool::QuestionThreads::Deliver Deliver()
    {
        return [handed = handed_](std::function<void()> work) {
            {
                std::lock_guard<std::mutex> lock(handed->mutex);
                handed->work.push_back(std::move(work));
            }
            handed->changed.notify_all();
        };
    }
    // Runs what is handed over until done holds; false when it did not
    // by until.
    bool RunUntil(const std::function<bool()>& done, Clock::time_point until = Clock::now() + kPatience)
    {
        while (!done()) {
            std::unique_lock<std::mutex> lock(handed_->mutex);
            if (!handed_->changed.wait_until(lock, until, [this] { return !handed_->work.empty(); })) return done();
            std::function<void()> work = std::move(handed_->work.front());
            handed_->work.pop_front();
            lock.unlock();
            work();
        }
        return true;
    }
    // Runs what is handed over for a while.
    void RunFor(std::chrono::milliseconds span)
    {
        RunUntil([] { return false; }, Clock::now() + span);
    }

private:
    struct Handed {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::function<void()>> work;
    };
    std::shared_ptr<Handed> handed_ = std::make_shared<Handed>();
};

}  // namespace TravaneToolTest
