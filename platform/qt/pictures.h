#pragma once

#include <string>

#include "platform/picture.h"

// The two ways to a picture that platform::Services describes.
namespace platform::qt {

Picture builtInPicture(const std::string& name);
Picture loadPicture(const std::string& name);

}  // namespace platform::qt
