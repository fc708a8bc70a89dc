#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels{};  // 0xAARRGGBB, row by row from the top
};

// A picture never changes, so any number of sprites can share it.
using Picture = std::shared_ptr<const Bitmap>;

// A picture could not be loaded. The text is written for the player.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
