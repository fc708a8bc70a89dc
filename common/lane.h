#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace common {

inline constexpr std::int16_t VogelAnzahl = 8;

// No field holds a lane's condition. Its timers tell it: Wartend while the launch timer runs,
// Fliegend while the flight timer runs with the plane shown, Abstuerzend while the crash timer
// runs.
struct Lane {
    platform::Sprite I_Vogel1;    // plane
    platform::Sprite I_Absturz1;  // crash frame 1
    platform::Sprite I_Absturz2;  // crash frame 2
    platform::Timer Ti_Vogel1;    // launch
    platform::Timer Ti_Move1;     // flight
    platform::Timer Ti_Absturz;   // crash
    float VogelTempo = 0;         // twips per tick, in flight and in a crash
};

using Lanes = std::array<Lane, VogelAnzahl>;

// The lanes from top to bottom, as the window holds them before Load.
Lanes describeLanes(const platform::Services& services);

// The sprites of all lanes, from back to front.
std::vector<const platform::Sprite*> spritesOf(const Lanes& lanes);

// From 50 to 150 twips per tick.
float laneSpeed(float draw);

// From 500 to 2500 milliseconds.
int launchDelay(float draw);

// Shows the plane where it stands and turns the wait into a flight.
void startFlight(Lane& lane);

// Hides the plane where it stands. It is the caller's choice when the next wait begins.
void stopFlight(Lane& lane);

// Shows the first crash frame in the plane's place.
void startCrash(Lane& lane);

// Shows the other crash frame, `step` further to the right and a little lower.
void swapCrashFrames(Lane& lane, float step);

void stopCrash(Lane& lane);

}  // namespace common
