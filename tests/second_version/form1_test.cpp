/*
 * Plays the second game through Simulation, where tests hand in the time, the draws and the mouse
 * and keyboard input. Here planes fly both ways, the barrel turns, and a lane launches its next
 * plane only after a crash has ended. The tests set up lanes and bullets and compare positions,
 * pictures and tick counts. The last one plays at random and checks after every tick that each
 * lane is in exactly one condition.
 */
#include "second_version/form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulation.h"

namespace second_version {
namespace {

using namespace tests;
using common::Lane;
using testing::ElementsAre;

using Game = Simulation<Form1>;
constexpr platform::Size kOuter{.Width = 10650, .Height = 9060};

TEST(SecondStart, ShowsOnlyTheTankAndHasTheSameSpeedsEveryTime) {
    const Game game(kOuter);
    EXPECT_THAT(game.shownPictures(), ElementsAre("tank2.bmp"));
    EXPECT_EQ(game.form.T_Punkte.Text, "0");
    // Eight lanes draw three times each and twelve bullets once: 24 + 12 = 36.
    EXPECT_EQ(game.services.drawCount, 36);
    EXPECT_THAT(game.roundedSpeeds(), ElementsAre(105, 145, 83, 129, 71, 142, 55, 69));
}

TEST(SecondStart, DrawsSpeedDirectionAndPauseForEachLaneAndThenTheBullets) {
    std::deque<float> draws{0, 0.5, 0.25, kLargestDraw, 0.499F, 0};
    // Zeros fill the draws of the eight lanes up to 24, so the two added next reach bullets 0 and
    // 1.
    draws.resize(24);
    draws.insert(draws.end(), {kLargestDraw, 0});
    const Game game(kOuter, draws);

    EXPECT_EQ(game.form.lanes[0].VogelTempo, 50);
    EXPECT_EQ(game.form.VogelRichtung[0], +1);
    EXPECT_EQ(game.form.lanes[0].Ti_Vogel1.Interval, 1000);
    EXPECT_EQ(game.form.lanes[1].VogelTempo, 150);
    EXPECT_EQ(game.form.VogelRichtung[1], -1);
    // The largest draw is 2^-24 below 1. A hundred times that gap is less than half the distance
    // between floats just below 200, so rounding gives 200 exactly.
    EXPECT_EQ(game.form.bullets[0].KugelTempo, 200);
    EXPECT_EQ(game.form.bullets[1].KugelTempo, 100);
}

TEST(SecondTank, StandsOnARowThatFollowsTheOuterHeight) {
    Game game(kOuter);
    EXPECT_EQ(place(game.form.I_Panzer[2]), at(4680, 6960));
    game.tick();
    game.resize({.Width = 10650, .Height = 9165});
    // The row lies 2100 above the outer height: 9060 gives 6960 and 9165 gives 7065. The one tick
    // has moved the tank 100 to the left, and hidden tanks must move along with the visible one.
    for (const auto& tank : game.form.I_Panzer) EXPECT_EQ(place(tank), at(4580, 7065));
}

TEST(SecondTank, DrivesLeftUntilTheMouseMovesAndThenFollowsIt) {
    Game game(kOuter);
    const platform::Sprite& tank = game.form.I_Panzer[2];
    // 4680 - 57 * 100 = -1020. The next twenty ticks add a single step, after which the tank rests
    // out of sight.
    game.tick(57);
    EXPECT_EQ(tank.Left, -1020);
    game.tick(20);
    EXPECT_EQ(tank.Left, -1120);

    game.form.mouseMoved(kOpenSky);
    game.tick();
    EXPECT_EQ(tank.Left, -1020);
    // Fifty steps could cover 5000 units, but the tank gains only 2800, so it does not run on past
    // the pointer.
    game.tick(50);
    EXPECT_EQ(tank.Left, 1780);
}

TEST(SecondTank, TurnsItsBarrelWithSmallYAndXAsFarAsItGoes) {
    Game game(kOuter);
    const std::u16string keys = u"yyyYX1\rxxxxxY";
    // The barrel starts at 2. Each digit is the position after the key above it: capitals, the
    // digit and the return key change nothing, and further turns at 0 or 4 are ignored.
    const std::string positions = "1000000123444";
    for (std::size_t n = 0; n < keys.size(); ++n) {
        game.form.keyTyped(keys[n]);
        EXPECT_THAT(game.shownPictures(), ElementsAre("tank" + positions.substr(n, 1) + ".bmp"))
            << "key " << n;
    }
}

TEST(SecondBullets, TakeTheHighestFreeSlotAndRunOutAfterTwelve) {
    Game game(kOuter);
    auto& bullets = game.form.bullets;
    for (int k = 11; k >= 0; --k) {
        EXPECT_FALSE(bullets[k].I_Kugel.Visible);
        game.click();
        EXPECT_TRUE(bullets[k].I_Kugel.Visible);
    }
    game.form.keyTyped(u'y');
    game.click();
    // The barrel now stands at 1, so an angle other than 2 would show that the click without a
    // free bullet had still changed one.
    EXPECT_THAT(game.form.KugelWinkel, testing::Each(2));

    bullets[3].I_Kugel.Visible = bullets[9].I_Kugel.Visible = false;
    // Slots 3 and 9 are free, and the search from the top must find 9.
    game.click();
    EXPECT_FALSE(bullets[3].I_Kugel.Visible);
    EXPECT_TRUE(bullets[9].I_Kugel.Visible);
}

TEST(SecondBullets, KeepTheAngleThatTheyWereFiredAt) {
    const std::pair<std::u16string, float> cases[] = {
        {u"yy", -120}, {u"y", -60}, {u"", 0}, {u"x", 60}, {u"xx", 120}};
    // At speed 120 each position away from the middle adds 60 sideways per tick, while the climb
    // stays 120 at every angle: 6960 - 2 * 120 = 6720.
    for (const auto& [keys, sideways] : cases) {
        Game game(kOuter);
        common::Bullet& bullet = game.form.bullets[11];
        bullet.KugelTempo = 120;
        for (const char16_t key : keys) game.form.keyTyped(key);
        game.click();
        EXPECT_EQ(place(bullet.I_Kugel), at(5560, 6960));

        // Turns the barrel after the shot; a bullet that read the present position would now drift
        // another way.
        game.form.keyTyped(u'y');
        game.tick(2);
        EXPECT_EQ(place(bullet.I_Kugel), at(5560 + 2 * sideways, 6720));
    }
}

TEST(SecondBullets, AreNotHeldUpByFastClicking) {
    Game game(kOuter);
    game.form.bullets[11].KugelTempo = 100;
    for (int shot = 0; shot < 4; ++shot) {
        game.click();
        game.pass(10ms);
    }
    // Four pauses of 10 ms make two ticks, 6960 - 2 * 100 = 6760. If each click started the timer
    // afresh, no tick would ever fall due.
    EXPECT_EQ(game.form.bullets[11].I_Kugel.Top, 6760);
}

TEST(SecondBullets, OneBulletDownsOnePlaneAndTheLowestNumberWinsATie) {
    Game game(kOuter);
    game.clearSky();
    const Lane& upper = game.putPlane(2, 3600, 87.3F);
    const Lane& lower = game.putPlane(3, 3600, 50);
    const auto& between = game.putBullet(4, 3840, 2100, 0);
    const auto& late = game.putBullet(5, 3840, 1800, 0);
    // Bullet 4 is dealt with first and takes the plane with the lower number. Bullet 5 then finds
    // that plane gone and stays visible.
    game.tick();

    // The speed counts in whole tens, so 87.3 gives 80.
    EXPECT_EQ(game.form.T_Punkte.Text, "80");
    EXPECT_TRUE(Abstuerzend(upper));
    EXPECT_EQ(place(upper.I_Absturz1), at(3600, 1560));
    EXPECT_TRUE(Fliegend(lower));
    EXPECT_FALSE(between.Visible);
    EXPECT_TRUE(late.Visible);
    EXPECT_THAT(game.shownPictures(),
                ElementsAre("crash1.bmp", "plane.bmp", "tank2.bmp", "bullet.bmp"));
}

TEST(SecondLanes, APlaneCrossesFromEitherSideWithItsOwnPicturesAndTheNextWaitsItsPause) {
    const struct {
        float draw, start, end;
        std::vector<std::string> files;
    } cases[] = {
        {0.5F, -645, 10680, {"flugobj.bmp", "flugobj2.bmp", "flugobj3.bmp"}},
        {0.499F, 10650, -675, {"flugobj_l.bmp", "flugobj_l2.bmp", "flugobj_l3.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Game game(kOuter, {0.25, 0, 0});  // speed 75, first launch after 500 ms
        game.clearSky();
        Lane& lane = game.form.lanes[0];
        lane.Ti_Vogel1.Enabled = true;
        // Each launch draws the pause and then the direction. The first pause is 1000 ms from
        // 0.25, and the last two values send the second plane the same way.
        game.services.nextDraws = {0.25, c.draw, 0, c.draw};
        game.pass(500ms);

        EXPECT_TRUE(Fliegend(lane));
        EXPECT_EQ(place(lane.I_Vogel1), at(c.start, 360));
        EXPECT_THAT(c.files, ElementsAre(pictureName(lane.I_Vogel1), pictureName(lane.I_Absturz1),
                                         pictureName(lane.I_Absturz2)));
        // 150 steps of 75 end at 10605 or at -600, not yet beyond the edge at 10650 or -645; the
        // next step is.
        EXPECT_EQ(game.ticksOf(lane.Ti_Move1), 151);
        EXPECT_EQ(lane.I_Vogel1.Left, c.end);

        // Forgets the files of the first launch, so that the last check sees only those of the
        // second.
        game.services.loadedFiles.clear();
        game.pass(999ms);
        EXPECT_TRUE(Wartend(lane));
        game.pass(1ms);
        EXPECT_TRUE(Fliegend(lane));
        EXPECT_EQ(game.services.loadedFiles, c.files);
    }
}

TEST(SecondLanes, TheHiddenDriftCannotBeHitAndDoesNotDelayTheFirstLaunch) {
    Game game(kOuter, {0.25, 0, 0});  // speed 75, to the left, first launch after 500 ms
    Lane& lane = game.form.lanes[0];
    game.shootDown(lane);
    EXPECT_EQ(game.form.T_Punkte.Text, "0");

    // With the tick of shootDown these make 15 and leave the plane exactly on the left edge, so
    // one more ends the drift. 15 + 1 + 9 = 25 ticks are the 500 ms of the pause, which has run
    // since the start.
    game.tick(14);
    EXPECT_EQ(lane.I_Vogel1.Left, -645);
    EXPECT_EQ(game.ticksOf(lane.Ti_Move1), 1);
    EXPECT_EQ(game.ticksOf(lane.Ti_Vogel1), 9);
}

TEST(SecondCrash, TheFramesAlternateWhileTheWreckDriftsOnAndSinks) {
    Game game(kOuter);
    game.clearSky();
    game.form.VogelRichtung[1] = -1;
    Lane& lane = game.putPlane(1, 5000, 70);
    game.shootDown(lane);
    // The first pass checks the frame right after the hit, where the plane stood; each later one
    // is 70 further left and 20 lower.
    for (int n = 0; n < 4; ++n, game.tick()) {
        const platform::Sprite& frame = n % 2 == 0 ? lane.I_Absturz1 : lane.I_Absturz2;
        EXPECT_TRUE(frame.Visible);
        EXPECT_EQ(place(frame), at(5000.0F - 70.0F * n, 960.0F + 20.0F * n));
    }
}

TEST(SecondCrash, EndsOnlyWhenTheFirstFrameIsBeyondTheFarSide) {
    const struct {
        float direction, left, speed;
        int ticks;
    } cases[] = {
        {+1, -645, 50, 226},  // sinks out of sight on the way
        {-1, 10650, 100, 114}, {+1, 0, 100, 108},
        {+1, 10600, 100, 2},   {+1, 10450, 100, 4},  // comes to lie exactly on the edge
        {-1, -445, 100, 4},                          // likewise
    };
    // The end is checked only when the first frame is due, every second tick. From 10450 at speed
    // 100 that frame stands on the edge, 10650, after two ticks and is beyond it after four. To
    // the left the limit is -645, which -445 likewise reaches after two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Game game(kOuter);
        game.clearSky();
        game.form.VogelRichtung[7] = c.direction;
        Lane& lane = game.putPlane(7, c.left, c.speed);
        game.shootDown(lane);
        EXPECT_EQ(game.ticksOf(lane.Ti_Absturz), c.ticks);
        EXPECT_TRUE(Wartend(lane));
    }
}

TEST(SecondLanes, AreAlwaysInExactlyOneConditionThroughFiveMinutesOfPlay) {
    Game game(kOuter);
    for (int tick = 0; tick < 15000; ++tick) {
        game.playAtRandom();
        for (const Lane& lane : game.form.lanes) {
            // The sum is 1 only if a single condition holds. A plane that flew beside its own
            // wreck, or a lane that had stopped for good, would break it.
            ASSERT_EQ(Wartend(lane) + Fliegend(lane) + Abstuerzend(lane), 1) << tick;
            ASSERT_EQ(shownCrashFrames(lane), lane.Ti_Absturz.Enabled ? 1 : 0) << tick;
            // For the first 125 ticks, 2.5 seconds, a lane may still move its plane unseen before
            // the first launch.
            const bool mayDrift = tick < 125;
            ASSERT_TRUE(mayDrift || lane.Ti_Move1.Enabled == lane.I_Vogel1.Visible) << tick;
        }
    }
    // Shows that planes were really shot down, so the crash condition has been tried.
    EXPECT_GT(std::stoi(game.form.T_Punkte.Text), 10000);
    // Each launch loads three pictures and draws twice, so the files give the number of launches,
    // on top of the 36 draws at the start.
    EXPECT_EQ(game.services.drawCount, 36 + 2 * std::ssize(game.services.loadedFiles) / 3);
}

}  // namespace
}  // namespace second_version
