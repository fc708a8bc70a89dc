#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

using Time = std::chrono::steady_clock::time_point;

// Ticks one Interval after it is enabled, and every Interval from then on. Enabling a timer that
// already runs changes nothing.
struct Timer {
    int Interval = 0;  // milliseconds, at least 1
    bool Enabled = false;
};

// Calls the handlers of timers. It reads no clock: its caller says what time it is.
class Schedule {
public:
    void add(const Timer& timer, std::function<void()> handler);

    // Starts the timers that have been enabled since the last call, then ticks each timer that is
    // due, the earliest first. Ticks that a stall has swallowed are dropped.
    void run(Time now);

    // When run() next has a tick to deliver, if any timer runs.
    [[nodiscard]] std::optional<Time> nextDeadline() const;

private:
    struct Entry {
        const Timer* timer;
        std::function<void()> handler;
        std::optional<Time> deadline;
    };

    void startAndStop(Time now);

    std::vector<Entry> entries_;
};

}  // namespace platform
