/*
 * Plays the first game without a desktop and checks its start, tank, bullets, planes, crashes and
 * score. Simulation opens the form, feeds it random draws and moves its clock on by single
 * milliseconds; one tick stands for 20 ms. Several tests clear the sky first, put planes and
 * bullets where they need them, let time pass, and then compare exact positions or the number of
 * ticks until a timer stops.
 */
#include "first_version/form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulation.h"

namespace first_version {
namespace {

using namespace tests;
using common::Lane;

using Game = Simulation<Form1>;
constexpr platform::Size kOuter{.Width = 7305, .Height = 9255};

TEST(FirstStart, ShowsOnlyTheTankAndHasTheSameSpeedsEveryTime) {
    const Game game(kOuter);
    EXPECT_THAT(game.shownPictures(), testing::ElementsAre("tank.bmp"));
    EXPECT_THAT(game.roundedSpeeds(), testing::ElementsAre(105, 136, 119, 83, 56, 89, 71, 143));
    // Eight lanes draw twice each and twelve bullets once: 16 + 12 = 28.
    EXPECT_EQ(game.services.drawCount, 28);
}

TEST(FirstStart, DrawsSpeedAndPauseForEachLaneAndThenTheBullets) {
    std::deque<float> draws{0, 0.25, 0.5};
    // Zeros fill the lanes' draws up to 16, so that the three added next reach bullets 0 to 2.
    // After those the game's own draws follow.
    draws.resize(16);
    draws.insert(draws.end(), {kLargestDraw, 0, 0.5});
    const Game game(kOuter, draws);

    EXPECT_EQ(game.form.lanes[0].VogelTempo, 50);
    EXPECT_EQ(game.form.lanes[0].Ti_Vogel1.Interval, 1000);
    EXPECT_EQ(game.form.lanes[1].VogelTempo, 100);
    EXPECT_LT(game.form.bullets[0].KugelTempo, 200);  // 150 times the gap below 1 survives rounding
    EXPECT_EQ(game.form.bullets[1].KugelTempo, 50);
    EXPECT_EQ(game.form.bullets[2].KugelTempo, 125);
}

TEST(FirstTank, DrivesLeftUntilTheMouseMovesAndThenJumpsUnderIt) {
    Game game(kOuter);
    const platform::Sprite& tank = game.form.I_Panzer;
    game.tick(72);
    EXPECT_EQ(tank.Left, -1080);
    // Twenty more ticks bring only 50 units in all, so the tank has come to rest beyond the left
    // edge.
    game.tick(20);
    EXPECT_EQ(tank.Left, -1130);

    game.form.mouseMoved({.X = 3000, .Y = 6000});
    EXPECT_EQ(tank.Left, 1852.5);
    game.form.mouseMoved({.X = 4000, .Y = 7500});  // over the tank itself
    game.resize({.Width = 20000, .Height = 15000});
    game.tick(5);
    EXPECT_EQ(place(tank), at(1852.5, 7200));
}

TEST(FirstBullets, FlyStraightUpAndRunOutAfterTwelve) {
    Game game(kOuter);
    auto& bullets = game.form.bullets;
    bullets[11].KugelTempo = bullets[0].KugelTempo = 60;
    game.form.mouseMoved(kOpenSky);
    for (int shot = 0; shot < 12; ++shot) game.click();
    game.tick(2);
    // This thirteenth shot finds no free bullet. Had it reused one in flight, that bullet would be
    // back at 7200 instead of 7200 - 2 * 60 = 7080.
    game.click();
    EXPECT_EQ(place(bullets[11].I_Kugel), at(kOpenSky.X - 267.5F, 7080));
    EXPECT_EQ(place(bullets[0].I_Kugel), place(bullets[11].I_Kugel));
}

TEST(FirstBullets, OneBulletDownsOnePlaneAndAddsToATypedScore) {
    Game game(kOuter);
    game.clearSky();
    game.form.T_Punkte.Text = "500";
    const Lane& upper = game.putPlane(2, 480, 95);
    const Lane& lower = game.putPlane(3, 480, 50);
    // Speed 0 holds both bullets in place during the tick. Bullet 4 is dealt with first and takes
    // the upper plane, so bullet 5 meets nothing and stays visible.
    game.putBullet(4, 802.5, 2100, 0);
    const auto& late = game.putBullet(5, 802.5, 1800, 0);
    game.tick();

    // A plane is worth its speed cut down to whole tens, here 90 for 95, on top of the 500 already
    // in the box.
    EXPECT_EQ(game.form.T_Punkte.Text, "590");
    EXPECT_TRUE(Abstuerzend(upper));
    EXPECT_TRUE(Fliegend(lower));
    EXPECT_TRUE(late.Visible);
    EXPECT_THAT(game.shownPictures(),
                testing::ElementsAre("crash1.bmp", "plane.bmp", "tank.bmp", "bullet.bmp"));
}

TEST(FirstLanes, APlaneCrossesFromTheLeftAndTheNextWaitsItsPause) {
    Game game(kOuter, {0, 0});  // speed 50, first launch after 500 ms
    game.clearSky();
    Lane& lane = game.form.lanes[0];
    lane.Ti_Vogel1.Enabled = true;
    // Set after construction, which has used up the first two draws. The launch takes this one for
    // the next pause: 0.25 gives 1000 ms, the 50 ticks counted below.
    game.services.nextDraws = {0.25};
    game.pass(500ms);

    EXPECT_EQ(place(lane.I_Vogel1), at(-645, 360));
    EXPECT_EQ(game.services.drawCount, 29);
    // -645 + 159 * 50 = 7305, the outer width. A flight ends only beyond it, so it takes one more
    // step.
    EXPECT_EQ(game.ticksOf(lane.Ti_Move1), 160);  // the 159th ends exactly on the edge
    EXPECT_EQ(game.ticksOf(lane.Ti_Vogel1), 50);
}

TEST(FirstLanes, TheRightEdgeFollowsTheWindow) {
    Game game(kOuter);
    game.clearSky();
    Lane& crashing = game.putPlane(0, 7000, 100);
    game.shootDown(crashing);
    const Lane& flying = game.putPlane(1, 7000, 100);

    game.resize({.Width = 12000, .Height = 9255});
    // Both would be near 9000 now, well past the old edge at 7305, so they go on only if the new
    // width counts.
    game.tick(20);
    EXPECT_TRUE(Abstuerzend(crashing));
    EXPECT_TRUE(Fliegend(flying));

    game.resize(kOuter);
    game.tick();
    EXPECT_EQ(shownCrashFrames(crashing), 0);
    EXPECT_TRUE(Wartend(flying));
}

TEST(FirstCrash, EndsWhenTheFirstFrameIsBeyondTheRightEdge) {
    const struct {
        float left, speed;
        int ticks;
    } cases[] = {{-645, 75, 108}, {3000, 50, 88}, {7200, 100, 2}, {7105, 100, 4}};
    // The frames take turns, and the end is checked only when the first one is due, so every count
    // is even. From 7105 at speed 100 the second tick reaches 7305, which is not yet beyond the
    // edge; the fourth reaches 7505 and ends it.
    for (const auto& c : cases) {
        Game game(kOuter);
        game.clearSky();
        Lane& lane = game.putPlane(7, c.left, c.speed);
        game.shootDown(lane);
        EXPECT_EQ(game.ticksOf(lane.Ti_Absturz), c.ticks) << c.left;
    }
}

TEST(FirstCrash, TheNextPlaneFliesBesideTheWreckAndASecondHitMovesTheWreck) {
    Game game(kOuter);
    game.clearSky();
    Lane& lane = game.putPlane(0, 1000, 50);
    lane.Ti_Vogel1.Interval = 500;
    game.shootDown(lane);
    // The pause runs from the hit, not from the end of the crash, so 25 ticks or 500 ms later the
    // next plane is up while the wreck still falls.
    game.tick(25);
    ASSERT_TRUE(Fliegend(lane) && Abstuerzend(lane));

    game.shootDown(lane);
    EXPECT_EQ(game.form.T_Punkte.Text, "100");
    game.tick(2);
    EXPECT_EQ(shownCrashFrames(lane), 1);
    // The second hit restarts the wreck at the new plane's place, -645 and 360; two ticks add 2 *
    // 50 across and 2 * 20 down.
    EXPECT_EQ(place(lane.I_Absturz1), at(-545, 400));
}

TEST(FirstLanes, AreAlwaysEitherWaitingOrFlyingThroughFiveMinutesOfPlay) {
    Game game(kOuter);
    int flyingAndCrashing = 0;
    for (int tick = 0; tick < 15000; ++tick) {
        game.playAtRandom();
        for (const Lane& lane : game.form.lanes) {
            ASSERT_NE(Wartend(lane), Fliegend(lane)) << tick;
            ASSERT_EQ(shownCrashFrames(lane) > 0, lane.Ti_Absturz.Enabled) << tick;
            if (Fliegend(lane) && Abstuerzend(lane)) ++flyingAndCrashing;
        }
    }
    // Without this the test could pass although no plane ever flew beside its own wreck.
    EXPECT_GT(flyingAndCrashing, 0);
    EXPECT_THAT(game.services.loadedFiles, testing::IsEmpty());
}

}  // namespace
}  // namespace first_version
