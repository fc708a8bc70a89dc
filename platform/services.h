#pragma once

#include <functional>
#include <string>

#include "platform/numbers.h"
#include "platform/picture.h"

namespace platform {

// What a game is handed from outside, by the desktop or by a test.
struct Services {
    Draw draw;

    // A picture that is compiled into the program.
    std::function<Picture(const std::string& name)> builtInPicture;

    // A picture file in the current directory, read anew at every call. Throws PictureError.
    std::function<Picture(const std::string& name)> loadPicture;
};

}  // namespace platform
