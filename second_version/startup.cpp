#include "second_version/form1.h"

namespace second_version {

// The draws are the same at every start, so their order decides every speed in the game.
void Form1::Load() {
    I_Panzer[PanzerWinkel].Visible = true;

    for (int i = 0; i < common::VogelAnzahl; ++i) {
        common::Lane& lane = lanes[i];
        lane.VogelTempo = common::laneSpeed(services_.draw());
        VogelRichtung[i] = drawDirection();
        lane.Ti_Vogel1.Interval = common::launchDelay(services_.draw());
        lane.Ti_Vogel1.Enabled = true;
    }
    for (common::Bullet& bullet : bullets) {
        bullet.KugelTempo = static_cast<float>(double{services_.draw()} * 100 + 100);
    }
}

// Height includes the frame, so a taller title bar puts the tank lower.
void Form1::Resize() {
    for (platform::Sprite& tank : I_Panzer) tank.Top = Height - 2 * tank.Height;
}

}  // namespace second_version
