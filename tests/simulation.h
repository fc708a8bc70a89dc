#pragma once

#include <chrono>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/bullet.h"
#include "common/lane.h"
#include "platform/form.h"
#include "platform/services.h"

namespace tests {

using namespace std::chrono_literals;

inline constexpr float kLargestDraw = 1 - 0x1p-24F;

// A spot of the background that lies above every lane.
inline constexpr platform::Point kOpenSky{.X = 3000, .Y = 200};

// Stands in for a picture, and remembers the name that it was asked for by.
struct NamedBitmap : platform::Bitmap {
    std::string name;
};

inline platform::Picture namedPicture(const std::string& name) {
    auto picture = std::make_shared<NamedBitmap>();
    picture->name = name;
    return picture;
}

inline std::string pictureName(const platform::Sprite& sprite) {
    return static_cast<const NamedBitmap&>(*sprite.Picture).name;
}

inline std::pair<float, float> place(const platform::Sprite& sprite) {
    return {sprite.Left, sprite.Top};
}

inline std::pair<float, float> at(float left, float top) {
    return {left, top};
}

// The conditions of a lane, each with all that belongs to it.
inline bool Wartend(const common::Lane& lane) {
    return lane.Ti_Vogel1.Enabled && !lane.I_Vogel1.Visible;
}

inline bool Fliegend(const common::Lane& lane) {
    return lane.Ti_Move1.Enabled && lane.I_Vogel1.Visible && !lane.Ti_Vogel1.Enabled;
}

inline bool Abstuerzend(const common::Lane& lane) {
    return lane.Ti_Absturz.Enabled && (lane.I_Absturz1.Visible || lane.I_Absturz2.Visible);
}

inline int shownCrashFrames(const common::Lane& lane) {
    return (lane.I_Absturz1.Visible ? 1 : 0) + (lane.I_Absturz2.Visible ? 1 : 0);
}

// Hands a game its draws and pictures, and records what it asked for.
struct FakeServices {
    std::deque<float> nextDraws{};  // when these run out, the game's own follow
    platform::Draw ownDraws = platform::fixedDraws();
    int drawCount = 0;
    std::vector<std::string> loadedFiles{};

    platform::Services forGame() {
        const auto draw = [this] {
            ++drawCount;
            if (nextDraws.empty()) return ownDraws();
            const float next = nextDraws.front();
            nextDraws.pop_front();
            return next;
        };
        const auto load = [this](const std::string& name) {
            loadedFiles.push_back(name);
            return namedPicture(name);
        };
        return {.draw = draw, .builtInPicture = namedPicture, .loadPicture = load};
    }
};

// One of the games without a desktop: the test hands in the time, the draws and the pictures.
template <class Form1>
class Simulation {
public:
    explicit Simulation(platform::Size outer, std::deque<float> firstDraws = {})
        : services{.nextDraws = std::move(firstDraws)} {
        form.open();
        resize(outer);
        form.timers.run(now_);
    }

    void resize(platform::Size outer) { form.sized(form.description.ClientArea, outer); }

    void pass(std::chrono::milliseconds duration) {
        form.timers.run(now_);
        for (const auto end = now_ + duration; now_ < end;) form.timers.run(now_ += 1ms);
    }

    void tick(int count = 1) { pass(count * 20ms); }

    // How many ticks pass until the timer stops.
    int ticksOf(const platform::Timer& timer) {
        int count = 0;
        for (; timer.Enabled && count < 1000; ++count) tick();
        return count;
    }

    void click(platform::Point pointer = kOpenSky) {
        form.leftButtonPressed(pointer);
        form.leftButtonReleased(pointer);
    }

    // Stops every lane, so that only what the test sets up happens.
    void clearSky() {
        for (common::Lane& lane : form.lanes) {
            lane.Ti_Vogel1.Enabled = false;
            common::stopFlight(lane);
        }
        form.timers.run(now_);
    }

    common::Lane& putPlane(int i, float left, float speed) {
        common::Lane& lane = form.lanes[i];
        lane.I_Vogel1.Left = left;
        lane.VogelTempo = speed;
        common::startFlight(lane);
        return lane;
    }

    // Hits the lane's plane where it stands, which takes one tick.
    void shootDown(common::Lane& lane) {
        putBullet(0, lane.I_Vogel1.Left + 300, lane.I_Vogel1.Top + 240, 0);
        tick();
    }

    platform::Sprite& putBullet(int k, float left, float top, float speed) {
        common::Bullet& bullet = form.bullets[k];
        bullet.I_Kugel.Left = left;
        bullet.I_Kugel.Top = top;
        bullet.I_Kugel.Visible = true;
        bullet.KugelTempo = speed;
        form.Ti_Kugel.Enabled = true;
        return bullet.I_Kugel;
    }

    // One tick with the mouse anywhere in the window, and now and then a click or a key.
    void playAtRandom() {
        const platform::Size client = form.description.ClientArea;
        const platform::Point pointer{.X = player_() * client.Width,
                                      .Y = player_() * client.Height};
        if (player_() < 0.1F) form.mouseMoved(pointer);
        if (player_() < 0.3F) click(pointer);
        if (player_() < 0.05F) form.keyTyped(player_() < 0.5F ? u'x' : u'y');
        tick();
    }

    [[nodiscard]] std::vector<std::string> shownPictures() const {
        std::vector<std::string> names;
        for (const platform::Sprite* sprite : form.sprites) {
            if (sprite->Visible) names.push_back(pictureName(*sprite));
        }
        return names;
    }

    [[nodiscard]] std::vector<float> roundedSpeeds() const {
        std::vector<float> speeds;
        for (const common::Lane& lane : form.lanes) speeds.push_back(std::round(lane.VogelTempo));
        return speeds;
    }

    FakeServices services;
    Form1 form{services.forGame()};

private:
    platform::Draw player_ = platform::fixedDraws();
    platform::Time now_;
};

}  // namespace tests
