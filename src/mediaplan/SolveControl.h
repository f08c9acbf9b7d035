// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a run may search, and the stop the window's "Detener" sets. The cutting planes and
// the branch and bound ask `stopNow()` as they go; once it answers yes the run ends with the best
// whole plan it has, marked as not proven optimal.

#include <atomic>
#include <chrono>

namespace vendora::mediaplan {

// Beyond this a run stops with the best plan found: the exact method settles every plan within
// the figures the window accepts far sooner (a tenth of a second at most in the tests).
inline constexpr std::chrono::milliseconds kSearchTimeLimit{5000};

class SolveControl {
public:
    explicit SolveControl(std::chrono::milliseconds timeLimit = kSearchTimeLimit)
        : deadline_(std::chrono::steady_clock::now() + timeLimit), timeLimit_(timeLimit) {}

    // Asked from another thread (the window's stop button): safe at any time.
    void requestStop() { stopRequested_.store(true); }

    // True once a stop was asked for or the time is up; it stays true.
    bool stopNow() {
        if (stopped_) return true;
        if (stopRequested_.load() || std::chrono::steady_clock::now() >= deadline_) stopped_ = true;
        return stopped_;
    }
    bool stopped() const { return stopped_; }
    bool stoppedByUser() const { return stopRequested_.load(); }
    std::chrono::milliseconds timeLimit() const { return timeLimit_; }

private:
    std::atomic<bool> stopRequested_{false};
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds timeLimit_;
    bool stopped_ = false;  // only the solving thread reads and writes it
};

}  // namespace vendora::mediaplan
