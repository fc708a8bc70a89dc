#include "first_version/form1.h"

namespace first_version {

// The draws are the same at every start, so their order decides every speed in the game.
void Form1::Load() {
    for (common::Lane& lane : lanes) {
        lane.VogelTempo = common::laneSpeed(services_.draw());
        lane.Ti_Vogel1.Interval = common::launchDelay(services_.draw());
        lane.Ti_Vogel1.Enabled = true;
    }
    for (common::Bullet& bullet : bullets) {
        bullet.KugelTempo = static_cast<float>(double{services_.draw()} * 150 + 50);
    }
}

}  // namespace first_version
