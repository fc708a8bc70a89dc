#include "first_version/form1.h"

namespace first_version {

// The hit has already started the wait for the next plane, so the end of a crash starts nothing.
void Form1::stepCrash(int i) {
    common::Lane& lane = lanes[i];
    common::swapCrashFrames(lane, lane.VogelTempo);
    if (lane.I_Absturz1.Left > Width) common::stopCrash(lane);
}

}  // namespace first_version
