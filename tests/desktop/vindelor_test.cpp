/*
 * Plays the second version from start to exit: steering, shooting, a picture that goes missing,
 * and a start without a display. Each test gets its own desktop and its own folder of pictures.
 * Positions are checked in pixels, while the form is laid out in units of which 15 make a pixel.
 * Whatever depends on the game's timers is awaited rather than read once.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "tests/desktop/running_game.h"

namespace tests {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Vindelor : public RunningGame {
protected:
    // The pictures are copied so that a test can delete one without touching the program's folder.
    Vindelor() {
        for (const QFileInfo& file : QDir(PROGRAM_FOLDER).entryInfoList({"*.bmp"})) {
            QFile::copy(file.filePath(), folder.filePath(file.fileName()));
        }
    }

    // The tank is 153 x 70 pixels, and rests up to 7 pixels short of the pointer.
    bool tankComesToRest(const QString& picture, int pointerX) {
        // Resize() puts the tank two tank heights above the bottom of the outer height, so the
        // frame counts here too.
        const int row = outerHeight() - 2 * 70;
        return eventually([&] {
            const auto left = find(picture, row);
            // A step of 100 units is just under 7 pixels, and one more is allowed for rounding.
            // For a pointer at 500, left may lie between 416 and 432.
            return left && std::abs(*left + 153 / 2 - pointerX) <= 8;
        });
    }
};

TEST_F(Vindelor, TheTankSteersOnItsRowAndTurnsItsBarrel) {
    open("vindelor");
    // 10560 / 15 = 704 and 8685 / 15 = 579.
    EXPECT_EQ(clientArea().size(), QSize(704, 579));
    EXPECT_GT(outerHeight(), 579);
    EXPECT_THAT(desktop.run("xprop _NET_WM_ALLOWED_ACTIONS -id " + window).toStdString(),
                AllOf(HasSubstr("CLOSE"), Not(HasSubstr("RESIZE")), Not(HasSubstr("MAXIMIZE"))));
    // The line lies at 8280 / 15 = 552 and starts at 120 / 15 = 8, so column 20 is on it.
    EXPECT_TRUE(eventually([&] { return screenshot().pixel(20, 552) == qRgb(0, 0, 0); }))
        << "no ground line";

    pointAt(500, 400);
    ASSERT_TRUE(tankComesToRest("tank2.bmp", 500));
    xdotool("key x");
    ASSERT_TRUE(tankComesToRest("tank3.bmp", 500));
    // Three steps down from position 3 reach 0, the far left.
    xdotool("key y y y");
    pointAt(150, 400);
    ASSERT_TRUE(tankComesToRest("tank0.bmp", 150));

    // The tank has left no trail, and the keys have not reached the score.
    EXPECT_TRUE(eventually([&] {
        // At rest near 150 the tank ends by column 235 at the latest, and the ground line is at
        // 552, so this area, which the tank has just crossed, must be white.
        return !anyPixel(screenshot().copy(240, 400, 464, 150),
                         [](QRgb pixel) { return pixel != qRgb(255, 255, 255); });
    }));
    EXPECT_TRUE(eventually([&] { return scoreText() == "0"; }));
    EXPECT_EQ(close(), 0);
}

TEST_F(Vindelor, AShotBringsAPlaneDownAndScores) {
    open("vindelor");
    pointAt(350, 400);
    ASSERT_TRUE(shootUntilAPlaneBurns());
    // A hit adds whole tens to a score of 0, so the text must end in 0 and cannot be 0 itself.
    EXPECT_TRUE(eventually(
        [&] { return testing::Value(scoreText(), testing::MatchesRegex("[1-9][0-9]*0")); }));
}

TEST_F(Vindelor, AMissingPictureEndsTheGameWithOneMessage) {
    open("vindelor");
    // The files are read at each launch, so the game fails only at the next plane that flies left.
    ASSERT_TRUE(QFile::remove(folder.filePath("flugobj_l2.bmp")));
    ASSERT_TRUE(eventually([&] {
        // The message box has the game's title too, so it is told apart by its id.
        const QString focused = desktop.run("xdotool getwindowfocus");
        return focused != window && windows().contains(focused);
    }));

    // Long enough for more launches, if the timers ran on behind the box.
    EXPECT_FALSE(game.waitForFinished(3000));
    EXPECT_EQ(windows().size(), 2);
    // The box has the focus, so the key closes that, and the program must then end by itself.
    EXPECT_EQ(close(), 1);

    const QByteArray message = game.readAllStandardError();
    EXPECT_EQ(message.count('\n'), 1);
    EXPECT_THAT(message.toStdString(),
                AllOf(HasSubstr("flugobj_l2.bmp"), HasSubstr(folder.path().toStdString())));
}

TEST_F(Vindelor, WithoutADisplayItSaysSoInOneLine) {
    // Must come before start(), which hands the environment to the process. open() would not do
    // here, since it waits for a window.
    desktop.environment.remove("DISPLAY");
    start("vindelor");
    EXPECT_EQ(exitStatus(), 1);
    EXPECT_THAT(game.readAllStandardError().toStdString(),
                testing::MatchesRegex("vindelor: Cannot open a display[^\n]*\n"));
}

}  // namespace
}  // namespace tests
