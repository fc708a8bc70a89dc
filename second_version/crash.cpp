#include "second_version/form1.h"

namespace second_version {

// Only the side ends a crash: a slow wreck sinks out of sight, and its lane waits for it.
void Form1::stepCrash(int i) {
    common::Lane& lane = lanes[i];
    common::swapCrashFrames(lane, VogelRichtung[i] * lane.VogelTempo);
    if (!isBeyondFarSide(lane.I_Absturz1, VogelRichtung[i])) return;

    lane.Ti_Vogel1.Enabled = true;
    common::stopCrash(lane);
}

}  // namespace second_version
