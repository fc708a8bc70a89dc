#pragma once

#include <functional>

namespace platform {

// Each call gives the next random number in [0, 1).
using Draw = std::function<float()>;

// The same numbers at every start, whatever the compiler or its library.
Draw fixedDraws();

// A value halfway between two whole numbers goes to the even one.
int nearestWhole(double value);

}  // namespace platform
