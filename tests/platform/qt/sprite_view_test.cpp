/*
 * Paints a sprite through SpriteView onto a small image and reads single pixels back. Each round
 * changes the sprite's picture, lets the view follow it, which returns the area to repaint, and
 * then looks just inside and just outside the sprite.
 */
#include "platform/qt/sprite_view.h"

#include <gtest/gtest.h>

namespace platform::qt {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kClear = 0x00000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBehind = 0xFF000000;

Picture dot(QRgb colour) {
    return std::make_shared<Bitmap>(Bitmap{.width = 1, .height = 1, .pixels = {colour}});
}

QRgb seenAt(const SpriteView& view, int x, int y) {
    QImage screen(40, 40, QImage::Format_RGB32);
    screen.fill(kBehind);
    QPainter painter(&screen);
    view.paint(painter);
    return screen.pixel(x, y);
}

TEST(SpriteView, ShowsTheCurrentPictureStretchedAndOpaque) {
    Sprite sprite{.Width = 150, .Height = 300, .Visible = true, .Stretch = true};
    SpriteView view(sprite);
    // A fully transparent pixel must come out white, not let the background through.
    for (const auto& [colour, seen] : {std::pair{kRed, kRed}, {kBlue, kBlue}, {kClear, kWhite}}) {
        sprite.Picture = dot(colour);
        // At 15 units to the pixel the sprite covers 10 by 20 pixels, so (9, 19) is its last pixel
        // and column 10 lies outside.
        EXPECT_TRUE(view.follow(1).contains(QPoint(9, 19)));
        EXPECT_EQ(seenAt(view, 9, 19), seen);
        EXPECT_EQ(seenAt(view, 10, 19), kBehind);
    }
    EXPECT_TRUE(view.follow(1).isEmpty()) << "repainted without a change";
}

}  // namespace
}  // namespace platform::qt
