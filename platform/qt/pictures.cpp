#include "platform/qt/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <cstdlib>

namespace platform::qt {
namespace {

// Qt's reader stops quietly where a BMP file ends and reports success, so this stands between the
// two and notes when the file is asked for more than it holds.
class WatchedFile : public QIODevice {
public:
    // Unbuffered, or reading ahead would count as asking. The file keeps a buffer of its own.
    explicit WatchedFile(QFile& file) : file_(file) { QIODevice::open(ReadOnly | Unbuffered); }

    [[nodiscard]] qint64 size() const override { return file_.size(); }
    bool seek(qint64 place) override { return QIODevice::seek(place) && file_.seek(place); }

    bool ranOut = false;

private:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 got = file_.read(data, wanted);
        if (got < wanted) ranOut = true;
        return got;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QFile& file_;
};

// A null image if the device holds no BMP picture, or one larger than Qt will allocate.
QImage decode(QIODevice& device) {
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);

    // The height is negative if the rows are stored from the top.
    const QSize size(reader.size().width(), std::abs(reader.size().height()));

    // A compressed picture may skip pixels, which Qt leaves as it finds them in memory.
    QImage image;
    if (!QImageIOHandler::allocateImage(size, reader.imageFormat(), &image)) return {};
    image.fill(0U);
    return reader.read(&image) ? image : QImage();
}

Picture toPicture(QImage image) {
    image.convertTo(QImage::Format_ARGB32);
    const auto* first = reinterpret_cast<const std::uint32_t*>(image.constBits());
    const auto* last = first + qsizetype{image.width()} * image.height();
    return std::make_shared<const Bitmap>(
        Bitmap{.width = image.width(), .height = image.height(), .pixels = {first, last}});
}

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
    throw PictureError("Cannot load the picture \"" + name + "\" from the folder \"" +
                       QDir::currentPath().toStdString() + "\": " + reason + ".");
}

}  // namespace

Picture builtInPicture(const std::string& name) {
    const QImage image(QString::fromStdString(":/" + name), "bmp");
    if (image.isNull()) throw PictureError("The program was built without \"" + name + "\".");
    return toPicture(image);
}

Picture loadPicture(const std::string& name) {
    // Looked at before it is opened, since opening a pipe would block.
    const QFileInfo entry(QString::fromStdString(name));
    if (!entry.exists()) refuse(name, "there is no such file");
    if (!entry.isFile()) refuse(name, "it is not a regular file");

    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly)) refuse(name, file.errorString().toStdString());

    WatchedFile watched(file);
    const QImage image = decode(watched);
    if (image.isNull()) refuse(name, "it is not a usable BMP picture");
    if (watched.ranOut) refuse(name, "it is cut short");
    return toPicture(image);
}

}  // namespace platform::qt
