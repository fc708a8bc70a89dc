/*
 * Sets up an X server and a window manager for one test, runs commands on them and reads the
 * screen from the server's file. The order in the constructor matters: Xvfb must report its
 * display number before the environment is complete, and openbox and the later commands are
 * started with that environment.
 */
#include "tests/desktop/private_desktop.h"

#include <sys/prctl.h>

#include <QFile>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr QSize kScreen(1600, 1200);

// Blocks until the program writes something, so it also serves as the wait for it to be ready.
QString firstLine(QProcess& process) {
    if (!process.waitForReadyRead()) {
        throw std::runtime_error(process.program().toStdString() +
                                 " did not start: " + process.readAllStandardError().toStdString());
    }
    return process.readLine().trimmed();
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition is tested before the clock, so it gets at least one try, and a slow condition
    // can run past the deadline.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ChildProcess::ChildProcess() {
    // Runs in the child before the program is loaded. The kernel then sends SIGTERM when the
    // parent dies, even if a crash keeps the destructor from running.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Waits for the end, so that PrivateDesktop, whose members go in reverse order, stops openbox
// before Xvfb and removes the folder last.
ChildProcess::~ChildProcess() {
    terminate();
    waitForFinished();
}

PrivateDesktop::PrivateDesktop() {
    const QString screen = QString("%1x%2x24").arg(kScreen.width()).arg(kScreen.height());
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // -noreset keeps it from resetting when its last client leaves, as short commands do.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-dpi", "96", "-fbdir",
                           home_.path(), "-nocursor", "-noreset", "-nolisten", "tcp"});

    environment.insert("DISPLAY", ":" + firstLine(server_));
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("HOME", home_.path());
    environment.insert("XDG_RUNTIME_DIR", home_.path());

    manager_.setProcessEnvironment(environment);
    manager_.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    // The line itself is dropped; its arrival shows that openbox has got as far as its startup
    // command.
    firstLine(manager_);
    run("xdotool mousemove 0 0");
}

QString PrivateDesktop::run(const QString& command) {
    ChildProcess process;
    process.setProcessEnvironment(environment);
    process.startCommand(command);
    // The exit status is not looked at, so a search that finds no window simply gives empty
    // output, and callers can try again.
    if (!process.waitForFinished()) throw std::runtime_error("Cannot run " + command.toStdString());
    return process.readAllStandardOutput().trimmed();
}

// Xvfb keeps its screen in a file, with the pixels at the end.
QImage PrivateDesktop::screenshot(const QRect& area) const {
    QFile file(home_.filePath("Xvfb_screen0"));
    // Four bytes per pixel: 1600 x 1200 x 4 = 7680000 bytes, counted back from the end of the
    // file.
    const qint64 size = qint64{4} * kScreen.width() * kScreen.height();
    const uchar* pixels = file.open(QFile::ReadOnly) ? file.map(file.size() - size, size) : nullptr;
    if (pixels == nullptr) throw std::runtime_error("Cannot read the screen of Xvfb");

    // The top byte of a pixel is unused, and Qt wants it set.
    QImage image =
        QImage(pixels, kScreen.width(), kScreen.height(), QImage::Format_RGB32).copy(area);
    // Dropping to three bytes and going back sets the top byte to 255, as in the qRgb() values
    // that raw pixels are compared with. The copy() above is needed because the mapping ends with
    // the file object.
    return image.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
}

}  // namespace tests
