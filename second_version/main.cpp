/*
 * Builds the form with the desktop's services, runs it and passes on the exit status.
 */
#include "platform/qt/desktop.h"
#include "second_version/form1.h"

int main() {
    second_version::Form1 form(platform::qt::services());
    return platform::qt::run("vindelor", form);
}
