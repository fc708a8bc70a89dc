#include "common/score.h"
#include "first_version/form1.h"

namespace first_version {

// The wait for the next plane begins at the hit, so a lane can fly and crash at once.
void Form1::stepBullets() {
    for (common::Bullet& bullet : bullets) {
        common::moveOrRetire(bullet, /*sideways=*/0);

        for (common::Lane& lane : lanes) {
            if (!common::hits(bullet, lane.I_Vogel1)) continue;

            common::stopFlight(lane);
            lane.Ti_Vogel1.Enabled = true;
            common::scoreHit(T_Punkte, lane.VogelTempo);
            bullet.I_Kugel.Visible = false;
            common::startCrash(lane);
        }
    }
}

}  // namespace first_version
