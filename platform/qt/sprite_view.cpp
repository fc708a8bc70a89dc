#include "platform/qt/sprite_view.h"

namespace platform::qt {
namespace {

QImage render(const Sprite& sprite, qreal screenScale) {
    const Bitmap& bitmap = *sprite.Picture;
    const QImage source(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width,
                        bitmap.height, QImage::Format_ARGB32);
    const QSize size = (sprite.Stretch ? pixelsOf(sprite).size() : source.size()) * screenScale;

    // Pixel art stays sharp at whole multiples of its size. At any other it would lose lines.
    const bool whole = size.width() % source.width() == 0 && size.height() % source.height() == 0;
    const auto mode = whole ? Qt::FastTransformation : Qt::SmoothTransformation;

    // A sprite is opaque even if its picture is not.
    QImage image(pixelsOf(sprite).size() * screenScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, source.scaled(size, Qt::IgnoreAspectRatio, mode));
    image.setDevicePixelRatio(screenScale);
    return image;
}

}  // namespace

QRegion SpriteView::follow(qreal screenScale) {
    const QRect place = sprite_->Visible ? pixelsOf(*sprite_) : QRect();
    const bool needsImage = sprite_->Visible && (picture_ != sprite_->Picture ||
                                                 image_.devicePixelRatio() != screenScale);
    if (place == place_ && !needsImage) return {};

    if (needsImage) {
        picture_ = sprite_->Picture;
        image_ = render(*sprite_, screenScale);
    }

    // On a screen scaled by a fraction, an edge can spill into the next pixel.
    QRegion changed;
    for (const QRect& area : {place_, place}) {
        if (!area.isEmpty()) changed += area.adjusted(-1, -1, 1, 1);
    }
    place_ = place;
    return changed;
}

void SpriteView::paint(QPainter& painter) const {
    if (!place_.isEmpty()) painter.drawImage(place_.topLeft(), image_);
}

}  // namespace platform::qt
