/*
 * Keeps one deadline per timer and calls the handlers whose deadline has come. run() brings the
 * deadlines into line with the Enabled flags, then takes the earliest one, moves it on and calls
 * its handler. A Timer must outlive the schedule's use of it and stay in place, since add() stores
 * its address.
 */
#include "platform/timer.h"

#include <algorithm>
#include <utility>

namespace platform {

using std::chrono::milliseconds;

void Schedule::add(const Timer& timer, std::function<void()> handler) {
    entries_.push_back({.timer = &timer, .handler = std::move(handler), .deadline = std::nullopt});
}

void Schedule::run(Time now) {
    startAndStop(now);
    for (auto due = nextDeadline(); due && *due <= now; due = nextDeadline()) {
        Entry& entry = *std::ranges::find(entries_, due, &Entry::deadline);

        // Counting on from the deadline, not from now, keeps a late tick from delaying the rest.
        const milliseconds interval(entry.timer->Interval);
        // With a deadline at 100, an interval of 20 and now at 165, missed is 3 and the next
        // deadline is 180, so one call stands for the ticks at 100, 120, 140 and 160.
        const auto missed = (now - *due) / interval;
        entry.deadline = *due + (missed + 1) * interval;

        entry.handler();
        // The handler may have switched timers on or off, and a timer that it stopped must lose
        // its deadline before the loop looks again.
        startAndStop(now);
    }
}

std::optional<Time> Schedule::nextDeadline() const {
    std::optional<Time> next;
    for (const Entry& entry : entries_) {
        if (entry.deadline && (!next || entry.deadline < next)) next = entry.deadline;
    }
    return next;
}

void Schedule::startAndStop(Time now) {
    for (Entry& entry : entries_) {
        if (!entry.timer->Enabled) {
            entry.deadline.reset();
        } else if (!entry.deadline) {
            entry.deadline = now + milliseconds(entry.timer->Interval);
        }
    }
}

}  // namespace platform
