#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/controls.h"
#include "platform/services.h"

namespace common {

inline constexpr std::int16_t KugelAnzahl = 12;

// A slot is free while its sprite is hidden.
struct Bullet {
    platform::Sprite I_Kugel;
    float KugelTempo = 0;  // twips upward per tick
};

using Bullets = std::array<Bullet, KugelAnzahl>;

// The bullet slots as the window holds them before Load.
Bullets describeBullets(const platform::Services& services);

// The highest-numbered free slot, if there is one.
std::optional<int> freeSlot(const Bullets& bullets);

// Shows the bullet on the muzzle of the tank's upright barrel.
void fire(Bullet& bullet, const platform::Sprite& tank);

// Moves a bullet in flight one step up and `sideways` to the right. One that has already reached
// the top of the window is hidden instead.
void moveOrRetire(Bullet& bullet, float sideways);

// Whether both are shown, and the bullet's top-left corner is closer to the plane's centre than
// half the plane's width.
bool hits(const Bullet& bullet, const platform::Sprite& plane);

}  // namespace common
