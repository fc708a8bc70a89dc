/*
 * Starts a built game and plays it through command line tools, so the tests judge it by its
 * windows, its pixels, the clipboard and its exit status. open() also stores the window's id,
 * which the methods that measure, point or take pictures rely on. The screen lags behind the
 * input, so what a test expects to see is polled with eventually().
 */
#include "tests/desktop/running_game.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace tests {
namespace {

// The label becomes part of the pattern, so it must hold no special characters. If it is not
// found, the result is 0.
int numberAfter(const QString& label, const QString& text) {
    return QRegularExpression(label + " *(-?\\d+)").match(text).captured(1).toInt();
}

// Nothing but fire is yellow.
bool isFire(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80;
}

}  // namespace

// Reads the image as one unbroken run of pixels, which holds for 32-bit formats, where rows have
// no padding.
bool anyPixel(const QImage& image, const std::function<bool(QRgb)>& test) {
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    return std::any_of(first, first + qsizetype{image.width()} * image.height(), test);
}

void RunningGame::start(const QString& program) {
    game.setProcessEnvironment(desktop.environment);
    // The game reads its picture files from the current directory, so this decides which ones it
    // finds.
    game.setWorkingDirectory(folder.path());
    game.start(PROGRAM_FOLDER "/" + program, QStringList());
    if (!game.waitForStarted()) throw std::runtime_error("Cannot start " + program.toStdString());
}

void RunningGame::open(const QString& program) {
    start(program);
    // The focus may be elsewhere while the game starts, so the focused window counts only once it
    // is also among the visible ones with the game's title.
    const bool focused = eventually([&] {
        window = desktop.run("xdotool getwindowfocus");
        return windows().contains(window);
    });
    if (!focused)
        throw std::runtime_error("No window: " + game.readAllStandardError().toStdString());
}

int RunningGame::close() {
    xdotool("key alt+F4");
    return exitStatus();
}

int RunningGame::exitStatus() {
    // This returns false after a timeout but also when the program had already ended, so the state
    // is checked instead.
    game.waitForFinished();
    if (game.state() != QProcess::NotRunning) throw std::runtime_error("The program runs on");
    if (game.exitStatus() == QProcess::CrashExit) throw std::runtime_error("The program crashed");
    return game.exitCode();
}

QStringList RunningGame::windows() {
    return desktop.run("xdotool search --onlyvisible --name ^Quarrim$")
        .split('\n', Qt::SkipEmptyParts);
}

QRect RunningGame::clientArea() {
    const QString facts = desktop.run("xwininfo -id " + window);
    return {numberAfter("Absolute upper-left X:", facts),
            numberAfter("Absolute upper-left Y:", facts), numberAfter("Width:", facts),
            numberAfter("Height:", facts)};
}

int RunningGame::outerHeight() {
    // The property lists left, right, top and bottom. From "= 1, 1, 20, 5" sections 2 and 3 give
    // 20 and 5, so a client height of 579 makes 604.
    const QString leftRightTopBottom = desktop.run("xprop _NET_FRAME_EXTENTS -id " + window);
    return clientArea().height() + leftRightTopBottom.section(',', 2, 2).toInt() +
           leftRightTopBottom.section(',', 3, 3).toInt();
}

QImage RunningGame::screenshot() {
    return desktop.screenshot(clientArea());
}

void RunningGame::pointAt(int x, int y) {
    // The client area is asked for anew each time, so the place stays right after the window has
    // moved or changed size.
    const QPoint place = clientArea().topLeft() + QPoint(x, y);
    xdotool(QString("mousemove %1 %2").arg(place.x()).arg(place.y()));
}

void RunningGame::xdotool(const QString& command) {
    desktop.run("xdotool " + command);
}

std::optional<int> RunningGame::find(const QString& picture, int row) {
    // Brought to the format of the screenshot, since images of different formats do not compare
    // equal.
    const QImage wanted = QImage(":/" + picture).convertToFormat(QImage::Format_RGB32);
    if (wanted.isNull()) throw std::runtime_error("No picture " + picture.toStdString());

    const QImage seen = screenshot();
    // Compares whole pictures pixel by pixel, so anything drawn over the sprite prevents a match.
    // For a picture 153 wide in a window of 704, the last column tried is 551.
    for (int x = 0; x + wanted.width() <= seen.width(); ++x) {
        if (seen.copy(QRect(QPoint(x, row), wanted.size())) == wanted) return x;
    }
    return std::nullopt;
}

bool RunningGame::shootUntilAPlaneBurns() {
    // Each try fires again, because a shot can miss.
    return eventually([&] {
        xdotool("click 1");
        return anyPixel(screenshot(), isFire);
    });
}

std::string RunningGame::scoreText() {
    // The first key selects and the second copies, so the selection stays behind in the text box.
    xdotool("key ctrl+a ctrl+c");
    return desktop.run("xclip -out -selection clipboard").toStdString();
}

}  // namespace tests
