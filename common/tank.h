#pragma once

#include "platform/controls.h"

namespace common {

// How far the tank moves to the right in one tick: `step`, `-step`, or 0 once its centre is within
// one step of the mouse.
float tankMove(const platform::Sprite& tank, float MausX, float step);

}  // namespace common
