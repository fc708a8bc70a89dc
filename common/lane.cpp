/*
 * Carries a lane through waiting, flight and crash by switching its timers and its sprites. The
 * plane's place is handed to the wreck when a crash starts, and the two wreck frames then pass it
 * back and forth. What follows a flight or a crash is left to the caller, as stopping either
 * starts no new wait.
 */
#include "common/lane.h"

#include "platform/numbers.h"

namespace common {
namespace {

using platform::Sprite;

constexpr float kFirstLaneTop = 360;
constexpr float kLaneSpacing = 600;
constexpr float kCrashSink = 20;

}  // namespace

Lanes describeLanes(const platform::Services& services) {
    const auto sprite = [&](float left, const std::string& picture) {
        return Sprite{.Left = left,
                      .Top = kFirstLaneTop,
                      .Width = 645,
                      .Height = 480,
                      .Visible = false,
                      .Stretch = true,
                      .Picture = services.builtInPicture(picture)};
    };
    Lane next{
        .I_Vogel1 = sprite(480, "plane.bmp"),
        .I_Absturz1 = sprite(0, "crash1.bmp"),
        .I_Absturz2 = sprite(0, "crash2.bmp"),
        .Ti_Vogel1 = {.Interval = 2000, .Enabled = false},  // until Load
        .Ti_Move1 = {.Interval = 20, .Enabled = true},  // the hidden plane drifts from the start
        .Ti_Absturz = {.Interval = 20, .Enabled = false},
    };

    Lanes lanes;
    for (Lane& lane : lanes) {
        // Copied before the template moves down, so lane i stands at 360 + 600 * i, the last one
        // at 4560.
        lane = next;
        next.I_Vogel1.Top += kLaneSpacing;
    }
    return lanes;
}

// Sprites are opaque, so the wrecks go behind the planes, where they hide no target.
std::vector<const Sprite*> spritesOf(const Lanes& lanes) {
    std::vector<const Sprite*> sprites;
    for (const Lane& lane : lanes) {
        sprites.push_back(&lane.I_Absturz1);
        sprites.push_back(&lane.I_Absturz2);
    }
    for (const Lane& lane : lanes) sprites.push_back(&lane.I_Vogel1);
    return sprites;
}

float laneSpeed(float draw) {
    // A draw of 0.5 gives 100.
    return static_cast<float>(double{draw} * 100 + 50);
}

int launchDelay(float draw) {
    // A draw of 0.5 gives 1500.
    return platform::nearestWhole(double{draw} * 2000 + 500);
}

void startFlight(Lane& lane) {
    lane.I_Vogel1.Visible = true;
    lane.Ti_Move1.Enabled = true;
    // The wait has to end here, or its timer would launch the plane again in mid-flight.
    lane.Ti_Vogel1.Enabled = false;
}

void stopFlight(Lane& lane) {
    lane.I_Vogel1.Visible = false;
    lane.Ti_Move1.Enabled = false;
}

void startCrash(Lane& lane) {
    lane.I_Absturz1.Left = lane.I_Vogel1.Left;
    lane.I_Absturz1.Top = lane.I_Vogel1.Top;
    lane.I_Absturz1.Visible = true;
    lane.Ti_Absturz.Enabled = true;
}

void swapCrashFrames(Lane& lane, float step) {
    // Read before either flag changes, since it settles which frame gives its place and which
    // takes it.
    const bool firstIsShown = lane.I_Absturz1.Visible;
    Sprite& from = firstIsShown ? lane.I_Absturz1 : lane.I_Absturz2;
    Sprite& to = firstIsShown ? lane.I_Absturz2 : lane.I_Absturz1;

    to.Visible = true;
    from.Visible = false;
    // The hidden frame's own place is out of date, so the shown one supplies it. With step 100, a
    // wreck at 1000, 360 goes on to 1100, 380 in the other frame.
    to.Left = from.Left + step;
    to.Top = from.Top + kCrashSink;
}

void stopCrash(Lane& lane) {
    lane.Ti_Absturz.Enabled = false;
    lane.I_Absturz1.Visible = false;
    lane.I_Absturz2.Visible = false;
}

}  // namespace common
