#include "platform/numbers.h"

#include <cmath>
#include <random>

namespace platform {
namespace {

// The speeds are drawn once and kept, so this value is the balance of the game. It spreads them
// well.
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
