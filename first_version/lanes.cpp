#include "first_version/form1.h"

namespace first_version {

// Sends a plane in from just outside the left edge and, once it has passed the right one, starts
// the wait drawn here at its launch.
void Form1::launch(int i) {
    common::Lane& lane = lanes[i];
    lane.Ti_Vogel1.Interval = common::launchDelay(services_.draw());  // the next wait
    lane.I_Vogel1.Left = -lane.I_Vogel1.Width;
    common::startFlight(lane);
}

void Form1::stepFlight(int i) {
    common::Lane& lane = lanes[i];
    lane.I_Vogel1.Left += lane.VogelTempo;
    if (lane.I_Vogel1.Left <= Width) return;

    common::stopFlight(lane);
    lane.Ti_Vogel1.Enabled = true;
}

}  // namespace first_version
