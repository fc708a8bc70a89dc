/*
 * Drives a Schedule by hand with chosen times and records which timers tick, as letters in order.
 * A timer is counted from the first run that finds it enabled, so the tests begin with a run that
 * only starts it. Timer b joins only where a test adds it.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using namespace std::chrono_literals;

class Timers : public testing::Test {
protected:
    Timers() {
        schedule.add(a, [this] { ticks += 'a'; });
    }

    // The ticks that are delivered at this moment.
    std::string runAt(std::chrono::milliseconds time) {
        ticks.clear();
        schedule.run(Time(time));
        return ticks;
    }

    Schedule schedule;
    Timer a{.Interval = 20, .Enabled = true};
    Timer b{.Interval = 15, .Enabled = true};
    std::string ticks;
};

TEST_F(Timers, LateTicksDoNotSlowTheGame) {
    EXPECT_EQ(runAt(5ms), "");
    EXPECT_EQ(runAt(24ms), "");
    EXPECT_EQ(runAt(25ms), "a");
    // The tick due at 45 comes 14 ms late, but the next stays at 65 and does not slip to 79.
    EXPECT_EQ(runAt(59ms), "a");
    EXPECT_EQ(schedule.nextDeadline(), Time(65ms));
}

TEST_F(Timers, AStallIsNotMadeUpForInABurst) {
    runAt(0ms);
    // Fifty ticks were due by now; one is delivered, and the next keeps to the multiples of 20.
    EXPECT_EQ(runAt(1010ms), "a");
    EXPECT_EQ(runAt(1019ms), "");
    EXPECT_EQ(runAt(1020ms), "a");
}

TEST_F(Timers, AStoppedTimerStartsAfreshWithItsNewInterval) {
    runAt(0ms);
    // Changes the timer after it was added; the schedule must see the new values, and the tick due
    // at 20 is dropped.
    a = {.Interval = 500, .Enabled = false};
    EXPECT_EQ(runAt(20ms), "");
    EXPECT_EQ(schedule.nextDeadline(), std::nullopt);

    a.Enabled = true;
    runAt(30ms);
    EXPECT_EQ(schedule.nextDeadline(), Time(530ms));
}

TEST_F(Timers, TheEarliestTicksFirst) {
    schedule.add(b, [this] { ticks += 'b'; });
    runAt(0ms);
    // b was due at 15 and a at 20, so b comes first although it was added later.
    EXPECT_EQ(runAt(20ms), "ba");
}

TEST_F(Timers, ATimerThatAHandlerStopsLosesTheTickThatWasDue) {
    schedule.add(b, [this] { a.Enabled = false; });
    runAt(0ms);
    EXPECT_EQ(runAt(20ms), "");
}

}  // namespace
}  // namespace platform
