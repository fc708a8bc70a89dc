#pragma once

#include "platform/controls.h"

namespace common {

// Adds the points for a plane of this speed. The text of the box is the only record of the score.
void scoreHit(platform::TextBox& T_Punkte, float VogelTempo);

}  // namespace common
