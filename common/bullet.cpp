/*
 * Bullets live in a fixed set of slots that are reused, not created. Firing puts a free slot's
 * sprite at the tank and shows it; repeated steps carry it up until it is hidden at the top, which
 * frees the slot. The hit test changes nothing, so hiding a bullet that has struck is up to the
 * caller.
 */
#include "common/bullet.h"

#include <cmath>

namespace common {
namespace {

using platform::Sprite;

constexpr float kMuzzleOffset = 880;

}  // namespace

Bullets describeBullets(const platform::Services& services) {
    Bullets bullets;
    bullets.fill({.I_Kugel = {.Width = 180,
                              .Height = 180,
                              .Visible = false,
                              .Stretch = false,
                              .Picture = services.builtInPicture("bullet.bmp")}});
    return bullets;
}

std::optional<int> freeSlot(const Bullets& bullets) {
    for (int k = KugelAnzahl - 1; k >= 0; --k) {
        if (!bullets[k].I_Kugel.Visible) return k;
    }
    return std::nullopt;
}

void fire(Bullet& bullet, const Sprite& tank) {
    bullet.I_Kugel.Left = tank.Left + kMuzzleOffset;
    bullet.I_Kugel.Top = tank.Top;
    bullet.I_Kugel.Visible = true;
}

void moveOrRetire(Bullet& bullet, float sideways) {
    Sprite& ball = bullet.I_Kugel;
    // Tested before the step, so a bullet can end a step above the edge: from Top 30 at speed 100
    // it goes to -70, and the next call hides it.
    if (ball.Visible && ball.Top > 0) {
        ball.Top -= bullet.KugelTempo;
        ball.Left += sideways;
    } else {
        ball.Visible = false;
    }
}

// Where the precision changes decides a grazing shot, so the casts are part of the rule.
bool hits(const Bullet& bullet, const Sprite& plane) {
    const Sprite& ball = bullet.I_Kugel;
    if (!ball.Visible || !plane.Visible) return false;

    const auto AbstandY = static_cast<float>(double{plane.Height} / 2 + plane.Top - ball.Top);
    const auto AbstandX = static_cast<float>(double{plane.Width} / 2 + plane.Left - ball.Left);
    const double Abstand = std::sqrt(double{AbstandY * AbstandY + AbstandX * AbstandX});
    // For a plane 645 wide the limit is 322.5, and a distance of exactly that is a miss.
    return Abstand < plane.Width / 2;
}

}  // namespace common
