#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "platform/controls.h"
#include "platform/geometry.h"

namespace platform::qt {

// The pixels of a sprite or a text box.
QRect pixelsOf(const auto& control) {
    return {toPixels(control.Left), toPixels(control.Top), toPixels(control.Width),
            toPixels(control.Height)};
}

// A sprite as it stands on the screen.
class SpriteView {
public:
    explicit SpriteView(const Sprite& sprite) : sprite_(&sprite) {}

    // Catches up with the sprite, and gives the region that needs repainting for it.
    QRegion follow(qreal screenScale);

    void paint(QPainter& painter) const;

private:
    const Sprite* sprite_;
    QRect place_;  // empty while the sprite is hidden
    Picture picture_;
    QImage image_;  // picture_ in the screen's own pixels, so that painting only copies
};

}  // namespace platform::qt
