// A counter of live blocks with a countdown that makes a chosen allocation
// fail: what the test builds' allocators (the task allocator's hooks, a test's
// operator new) keep to simulate a program running out of memory.
#pragma once

#include <atomic>

namespace Platform {

class AllocationCountdown {
public:
    // True when this allocation is the one the countdown is to fail.
    bool Fails()
    {
        long n = countdown_.load(std::memory_order_relaxed);
        while (n > 0) {
            if (countdown_.compare_exchange_weak(n, n - 1, std::memory_order_relaxed)) return n == 1;
        }
        return false;
    }
    // Makes the nth allocation from now fail (1 = the next one); 0 or less turns failing off.
    void FailAllocation(long nth) { countdown_.store(nth < 0 ? 0 : nth); }

    void Allocated() { live_.fetch_add(1, std::memory_order_relaxed); }
    void Freed() { live_.fetch_sub(1, std::memory_order_relaxed); }
    // Blocks allocated and not yet freed.
    long LiveBlocks() const { return live_.load(); }

private:
    std::atomic<long> live_{0};
    std::atomic<long> countdown_{0};
};

}  // namespace Platform
