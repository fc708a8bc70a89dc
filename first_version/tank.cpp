#include "common/tank.h"

#include "first_version/form1.h"

namespace first_version {
namespace {

constexpr float kTankStep = 50;

}  // namespace

void Form1::MouseMove(platform::Point pointer) {
    I_Panzer.Left = pointer.X - I_Panzer.Width / 2;
    MausX = pointer.X;
}

// Every move of the mouse puts the tank in place, so this drives it only until the first one.
void Form1::stepTank() {
    I_Panzer.Left += common::tankMove(I_Panzer, MausX, kTankStep);
}

void Form1::Click() {
    const auto FreieKugel = common::freeSlot(bullets);
    if (!FreieKugel) return;

    common::fire(bullets[*FreieKugel], I_Panzer);
    Ti_Kugel.Enabled = true;
}

}  // namespace first_version
