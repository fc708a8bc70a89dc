#include "first_version/form1.h"

namespace first_version {

void Form1::launch(common::Lane& lane) {
    lane.Ti_Vogel1.Interval = common::launchDelay(draw_());
    lane.I_Vogel1.Left = -lane.I_Vogel1.Width;
    common::startFlight(lane);
}

void Form1::stepFlight(common::Lane& lane) {
    lane.I_Vogel1.Left += lane.VogelTempo;
    if (lane.I_Vogel1.Left <= Width) return;

    common::stopFlight(lane);
    lane.Ti_Vogel1.Enabled = true;
}

// The hit has already started the wait for the next plane, so the end of a crash starts nothing.
void Form1::stepCrash(common::Lane& lane) {
    common::swapCrashFrames(lane, lane.VogelTempo);
    if (lane.I_Absturz1.Left > Width) common::stopCrash(lane);
}

}  // namespace first_version
