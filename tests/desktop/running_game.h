#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/desktop/private_desktop.h"

namespace tests {

// A built program on a private desktop, played with real events and watched on the screen. Places
// are pixels of its client area.
class RunningGame : public testing::Test {
protected:
    // Starts the program in `folder`.
    void start(const QString& program);
    // Starts it and waits until its window has the focus.
    void open(const QString& program);
    // Closes the window that has the focus and gives the program's exit status.
    int close();
    int exitStatus();

    // The program's windows that are on the screen.
    QStringList windows();
    QRect clientArea();
    int outerHeight();
    QImage screenshot();

    void pointAt(int x, int y);
    void xdotool(const QString& command);

    // The column at which this built-in picture is seen with its top on the row, if it is.
    std::optional<int> find(const QString& picture, int row);
    // Fires until a burning wreck is seen, and tells whether one was.
    bool shootUntilAPlaneBurns();
    // Read as a player could: selected, copied and pasted elsewhere.
    std::string scoreText();

    PrivateDesktop desktop;
    QTemporaryDir folder;
    ChildProcess game;
    QString window;
};

bool anyPixel(const QImage& image, const std::function<bool(QRgb)>& test);

}  // namespace tests
