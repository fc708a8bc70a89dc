#include "common/tank.h"

#include <cmath>

namespace common {

// The step equals the dead zone, so the tank never swings around a resting pointer.
float tankMove(const platform::Sprite& tank, float MausX, float step) {
    const float PanzerMitte = tank.Left + tank.Width / 2;
    if (std::abs(MausX - PanzerMitte) <= step) return 0;
    return MausX > PanzerMitte ? step : -step;
}

}  // namespace common
