#include "common/score.h"
#include "second_version/form1.h"

namespace second_version {

// A hit hides bullet and plane at once, so a tie goes to the lowest-numbered slot and lane.
void Form1::stepBullets() {
    for (int k = 0; k < common::KugelAnzahl; ++k) {
        common::Bullet& bullet = bullets[k];
        const auto lean = static_cast<float>(KugelWinkel[k] - kUpright);
        common::moveOrRetire(bullet, lean * bullet.KugelTempo / 2);

        for (common::Lane& lane : lanes) {
            if (!common::hits(bullet, lane.I_Vogel1)) continue;

            common::stopFlight(lane);
            common::scoreHit(T_Punkte, lane.VogelTempo);
            bullet.I_Kugel.Visible = false;
            common::startCrash(lane);
        }
    }
}

}  // namespace second_version
