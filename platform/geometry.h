#pragma once

#include <cmath>

// Places and sizes are in twips, from the top-left corner of the client area, with Y downward.
namespace platform {

// A pixel is a device-independent one: the desktop may scale it further.
inline constexpr float kTwipsPerPixel = 15;

struct Point {
    float X = 0;
    float Y = 0;
};

struct Size {
    float Width = 0;
    float Height = 0;

    bool operator==(const Size&) const = default;
};

// Only drawing and the mouse round, and both in this way, so that a click meets what is seen.
inline int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace platform
