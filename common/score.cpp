#include "common/score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace common {

void scoreHit(platform::TextBox& T_Punkte, float VogelTempo) {
    const int AbschussPunkte = 10 * static_cast<int>(std::floor(VogelTempo / 10));

    // The player may have typed anything. Reading only the number at the start keeps a stray key
    // from wiping the score; strtoll gives 0 if there is none and stops at the limits of its type.
    const std::int64_t score = std::strtoll(T_Punkte.Text.c_str(), nullptr, 10);
    const std::int64_t ceiling = std::numeric_limits<std::int64_t>::max() - AbschussPunkte;
    T_Punkte.Text = std::to_string(std::min(score, ceiling) + AbschussPunkte);
}

}  // namespace common
