/*
 * Turns mouse and keys into tank movement, barrel positions and shots. MouseMove() only records
 * the pointer, and stepTank() follows it by timer. The hidden pictures move along with the shown
 * one, so KeyPress() can swap them in place.
 */
#include "common/tank.h"

#include "second_version/form1.h"

namespace second_version {
namespace {

constexpr float kTankStep = 100;

}  // namespace

void Form1::MouseMove(platform::Point pointer) {
    MausX = pointer.X;
}

void Form1::stepTank() {
    const float move = common::tankMove(I_Panzer[PanzerWinkel], MausX, kTankStep);
    for (platform::Sprite& tank : I_Panzer) tank.Left += move;
}

void Form1::KeyPress(char16_t character) {
    if (character == u'y' && PanzerWinkel > 0) --PanzerWinkel;
    if (character == u'x' && PanzerWinkel < kBarrelPositions - 1) ++PanzerWinkel;

    for (platform::Sprite& tank : I_Panzer) tank.Visible = false;
    I_Panzer[PanzerWinkel].Visible = true;
}

void Form1::Click() {
    const auto FreieKugel = common::freeSlot(bullets);
    // Without a free slot the click does nothing.
    if (!FreieKugel) return;

    // Stored per bullet, so that turning the barrel later does not bend shots already in the air.
    KugelWinkel[*FreieKugel] = PanzerWinkel;
    common::fire(bullets[*FreieKugel], I_Panzer[PanzerWinkel]);
    Ti_Kugel.Enabled = true;
}

}  // namespace second_version
