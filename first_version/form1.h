/*
 * Holds the whole state of the game: the controls, the lanes, the bullets and the last mouse
 * position. Timer and mouse handlers change it in place, and the base class reaches the controls
 * through pointers.
 */
#pragma once

#include "common/bullet.h"
#include "common/lane.h"
#include "platform/form.h"
#include "platform/services.h"

namespace first_version {

class Form1 : public platform::Form {
public:
    explicit Form1(platform::Services services);

    platform::Sprite I_Panzer;
    common::Lanes lanes;
    common::Bullets bullets;
    platform::TextBox T_Punkte;
    platform::Line Line1;
    platform::Timer Timer1;
    platform::Timer Ti_Kugel;

    float MausX = 0;

private:
    // startup.cpp
    void Load() override;

    // tank.cpp
    void MouseMove(platform::Point pointer) override;
    void Click() override;
    void stepTank();

    // lanes.cpp
    void launch(int i);
    void stepFlight(int i);

    // bullets.cpp
    void stepBullets();

    // crash.cpp
    void stepCrash(int i);

    // Stays last, since the constructor moves into it what earlier members still read.
    platform::Services services_;
};

}  // namespace first_version
