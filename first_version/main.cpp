/*
 * Builds the form on the desktop's services and runs it.
 */
#include "first_version/form1.h"
#include "platform/qt/desktop.h"

int main() {
    first_version::Form1 form(platform::qt::services());
    return platform::qt::run("quarrim", form);
}
