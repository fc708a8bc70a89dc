/*
 * Sends planes across their lanes. A tick of Ti_Vogel1 calls launch(), which picks a side and the
 * pictures to match; stepFlight() then moves the plane until it has left on the far side, and
 * enables Ti_Vogel1 for the next launch. VogelRichtung carries the direction from one to the
 * other.
 */
#include "second_version/form1.h"

namespace second_version {

// A draw of exactly 0.5 gives right.
float Form1::drawDirection() const {
    return services_.draw() < 0.5F ? -1 : +1;
}

// Flying left, a sprite 645 wide is not yet beyond at -645, where its right edge lies at 0, but is
// at -646.
bool Form1::isBeyondFarSide(const platform::Sprite& sprite, float direction) const {
    return direction > 0 ? sprite.Left > Width : sprite.Left < -sprite.Width;
}

// The files are read at every launch, so a player can swap them while the game runs.
void Form1::launch(int i) {
    common::Lane& lane = lanes[i];
    lane.Ti_Vogel1.Interval = common::launchDelay(services_.draw());  // the next wait
    VogelRichtung[i] = drawDirection();

    if (VogelRichtung[i] > 0) {
        lane.I_Vogel1.Left = -lane.I_Vogel1.Width;
        lane.I_Vogel1.Picture = services_.loadPicture("flugobj.bmp");
        lane.I_Absturz1.Picture = services_.loadPicture("flugobj2.bmp");
        lane.I_Absturz2.Picture = services_.loadPicture("flugobj3.bmp");
    } else {
        lane.I_Vogel1.Left = Width;
        lane.I_Vogel1.Picture = services_.loadPicture("flugobj_l.bmp");
        lane.I_Absturz1.Picture = services_.loadPicture("flugobj_l2.bmp");
        lane.I_Absturz2.Picture = services_.loadPicture("flugobj_l3.bmp");
    }
    // Reached only when all three pictures have loaded, since loadPicture throws PictureError on
    // failure.
    common::startFlight(lane);
}

void Form1::stepFlight(int i) {
    common::Lane& lane = lanes[i];
    lane.I_Vogel1.Left += VogelRichtung[i] * lane.VogelTempo;
    if (!isBeyondFarSide(lane.I_Vogel1, VogelRichtung[i])) return;

    common::stopFlight(lane);
    lane.Ti_Vogel1.Enabled = true;
}

}  // namespace second_version
