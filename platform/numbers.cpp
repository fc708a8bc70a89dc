#include "platform/numbers.h"

#include <cmath>
#include <random>

namespace platform {
namespace {

// Chosen because its first draws are well spread. Changing it changes how every game plays.
constexpr std::mt19937::result_type kSeed = 67;

}  // namespace

// The standard distributions differ between libraries, and some can give 1. The top 24 bits of an
// output fit a float exactly.
Draw fixedDraws() {
    return [engine = std::mt19937(kSeed)]() mutable {
        return static_cast<float>(engine() >> 8) / (1 << 24);
    };
}

int nearestWhole(double value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace platform
