/*
 * Checks the shared game rules without a window or a running timer. The tests pass plain structs
 * and numbers straight to the functions of the common headers, and most of the values sit on a
 * boundary or right beside it. A change of rounding, of a comparison or of float precision is
 * therefore enough to make a case fail.
 */
#include <gtest/gtest.h>

#include "common/bullet.h"
#include "common/lane.h"
#include "common/score.h"
#include "common/tank.h"
#include "tests/simulation.h"

namespace common {
namespace {

using platform::Sprite;

// On a line from 500 to 2500, the draws 1/32 and 3/32 give 562.5 and 687.5, which go to the even
// neighbours 562 and 688. Both draws are exact in binary, so they are true halves.
TEST(Draws, PausesRunFromHalfASecondToTwoAndAHalfAndHalvesGoToEven) {
    EXPECT_EQ(launchDelay(0), 500);
    EXPECT_EQ(launchDelay(1.0F / 32), 562);
    EXPECT_EQ(launchDelay(3.0F / 32), 688);
    EXPECT_EQ(launchDelay(tests::kLargestDraw), 2500);
}

// The tank's centre is at 1000 + 2000 / 2 = 2000. A pointer exactly 100 away leaves it at rest,
// and half a unit more brings a full step.
TEST(Tank, RestsWithinOneStepOfTheMouse) {
    const Sprite tank{.Left = 1000, .Width = 2000};
    EXPECT_EQ(tankMove(tank, 2100, 100), 0);
    EXPECT_EQ(tankMove(tank, 1900, 100), 0);
    EXPECT_EQ(tankMove(tank, 2100.5, 100), 100);
    EXPECT_EQ(tankMove(tank, 1899.5, 100), -100);
}

// At speed 150 the first call takes the bullet from 100 to -50, or from 150 to 0, and leaves it
// visible. The second call hides it without moving it, so Top ends just one step higher.
TEST(Bullets, StayShownForOneTickAtTheTop) {
    for (const float top : {100.0F, 150.0F}) {
        Bullet bullet{.I_Kugel = {.Top = top, .Visible = true}, .KugelTempo = 150};
        moveOrRetire(bullet, 0);
        EXPECT_TRUE(bullet.I_Kugel.Visible);
        moveOrRetire(bullet, 0);
        EXPECT_FALSE(bullet.I_Kugel.Visible);
        EXPECT_EQ(bullet.I_Kugel.Top, top - 150);
    }
}

// The centre is (3922.5, 2400) and the radius is half the plane's width, 322.5. Only the bullet's
// top left corner counts: at (3922.5, 2030) it is 370 away and misses, although the bullet reaches
// down into the sprite.
TEST(Bullets, HitWithTheirCornerInACircleAroundThePlanesCentre) {
    const Sprite plane{.Left = 3600, .Top = 2160, .Width = 645, .Height = 480, .Visible = true};
    const struct {
        float left, top;
        bool hit;
    } cases[] = {
        {3840, 2160, true},          // well inside
        {3600, 2400, false},         // on the rim
        {3601, 2400, true},          // just inside it
        {3922.5, 2722, true},        // below the sprite
        {3922.5, 2722.5, false},     // on the rim there
        {3922.5, 2030, false},       // overlapping the sprite from above
        {3620, 2180, false},         // in its corner
        {3702, 2635.34229F, true},   // would miss with the root in single precision
        {3746, 2669.91479F, false},  // would hit with the squares in double precision
    };
    for (const auto& c : cases) {
        const Bullet bullet{
            .I_Kugel = {
                .Left = c.left, .Top = c.top, .Width = 180, .Height = 180, .Visible = true}};
        EXPECT_EQ(hits(bullet, plane), c.hit) << c.left << ", " << c.top;
    }
}

// A speed of 149.99 counts as 140, so 50 becomes 190. Reading stops at the first character that
// cannot belong to a whole number, and text without one, such as abc, counts as 0. Numbers and
// sums beyond 64 bits stop at the limit: the long negative case is read as the lowest value, and
// 90 is then added.
TEST(Score, AHitAddsTheSpeedInWholeTensToTheNumberAtTheStartOfTheText) {
    const struct {
        std::string before;
        float speed;
        std::string after;
    } cases[] = {
        {"0", 59.99F, "50"},
        {"0", 60, "60"},
        {"50", 149.99F, "190"},
        {"0", 150, "150"},
        {"500", 95, "590"},
        {"-500", 95, "-410"},
        {" +007", 95, "97"},
        {"340y", 95, "430"},
        {"12.5", 95, "102"},
        {"", 95, "90"},
        {"abc", 95, "90"},
        {"9223372036854775800", 95, "9223372036854775807"},
        {std::string(30, '9'), 95, "9223372036854775807"},
        {"-" + std::string(30, '9'), 95, "-9223372036854775718"},
    };
    for (const auto& c : cases) {
        platform::TextBox box{.Text = c.before};
        scoreHit(box, c.speed);
        EXPECT_EQ(box.Text, c.after) << c.before;
    }
}

}  // namespace
}  // namespace common
