#include <gmock/gmock.h>

#include "tests/desktop/running_game.h"

namespace tests {
namespace {

// Its folder stays empty: this version needs no file.
using Quarrim = RunningGame;

constexpr int kTankRow = 480;

// Nothing but a plane's canopy is blue.
bool isCanopy(QRgb pixel) {
    return qBlue(pixel) > 200 && qGreen(pixel) < 60;
}

TEST_F(Quarrim, TheTankJumpsUnderTheMouse) {
    open("quarrim");
    EXPECT_EQ(clientArea().size(), QSize(479, 590));

    // A tank that drove there would stop up to three pixels short.
    pointAt(380, 400);
    EXPECT_TRUE(eventually([&] { return find("tank.bmp", kTankRow) == 380 - 76; }));
    pointAt(120, 400);
    EXPECT_TRUE(eventually([&] { return find("tank.bmp", kTankRow) == 120 - 76; }));
    EXPECT_EQ(close(), 0);
}

TEST_F(Quarrim, AHitTakesUpATypedNumber) {
    open("quarrim");
    xdotool("type 7000003y");
    ASSERT_TRUE(eventually([&] { return scoreText() == "07000003y"; }));

    pointAt(240, 400);
    ASSERT_TRUE(shootUntilAPlaneBurns());
    EXPECT_TRUE(eventually(
        [&] { return testing::Value(scoreText(), testing::MatchesRegex("70[0-9]{4}3")); }));
}

TEST_F(Quarrim, AWiderWindowLetsPlanesFlyFarther) {
    open("quarrim");
    xdotool("windowsize " + window + " 900 590");
    ASSERT_TRUE(eventually([&] { return clientArea().width() == 900; }));
    EXPECT_TRUE(
        eventually([&] { return anyPixel(screenshot().copy(700, 0, 200, 340), isCanopy); }));
}

}  // namespace
}  // namespace tests
