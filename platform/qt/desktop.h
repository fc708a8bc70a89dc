#pragma once

#include <string>

#include "platform/form.h"
#include "platform/services.h"

// All that a program's main() needs of the desktop. This header is free of Qt.
namespace platform::qt {

Services services();

// Shows the form until its window is closed or a picture fails to load, and gives the exit status.
// Without a display it ends the process with status 1.
int run(std::string programName, Form& form);

}  // namespace platform::qt
