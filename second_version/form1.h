/*
 * Holds the whole state of a game in which a tank shoots at planes that cross the window in lanes.
 * The timers drive the step methods, while the input handlers move the barrel, fire, or record the
 * pointer for the next tank step. A lane goes from waiting to flight, then back to waiting either
 * directly or by way of a crash.
 */
#pragma once

#include <array>
#include <cstdint>

#include "common/bullet.h"
#include "common/lane.h"
#include "platform/form.h"
#include "platform/services.h"

namespace second_version {

// The barrel's positions run from far left to far right.
inline constexpr std::int16_t kBarrelPositions = 5;
// The middle position: subtracting it from a barrel position gives a lean from -2 to 2.
inline constexpr std::int16_t kUpright = 2;

class Form1 : public platform::Form {
public:
    explicit Form1(platform::Services services);

    std::array<platform::Sprite, kBarrelPositions> I_Panzer;
    common::Lanes lanes;
    common::Bullets bullets;
    platform::TextBox T_Punkte;
    platform::Line Line1;
    platform::Timer Timer1;
    platform::Timer Ti_Kugel;

    float MausX = 0;
    // Index into I_Panzer, kept between 0 and kBarrelPositions - 1.
    std::int16_t PanzerWinkel = kUpright;
    std::array<float, common::VogelAnzahl> VogelRichtung{};       // +1 to the right, -1 to the left
    std::array<std::int16_t, common::KugelAnzahl> KugelWinkel{};  // PanzerWinkel at the shot

private:
    // startup.cpp
    void Load() override;
    void Resize() override;

    // tank.cpp
    void MouseMove(platform::Point pointer) override;
    void KeyPress(char16_t character) override;
    void Click() override;
    void stepTank();

    // lanes.cpp
    [[nodiscard]] float drawDirection() const;
    [[nodiscard]] bool isBeyondFarSide(const platform::Sprite& sprite, float direction) const;
    void launch(int i);
    void stepFlight(int i);

    // bullets.cpp
    void stepBullets();

    // crash.cpp
    void stepCrash(int i);

    // Declared last, so that the constructor can still read its parameter while it builds the
    // lanes and bullets.
    platform::Services services_;
};

}  // namespace second_version
