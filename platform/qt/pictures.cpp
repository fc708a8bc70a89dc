#include "platform/qt/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace platform::qt {
namespace {

// Qt's reader stops quietly where a BMP file ends and reports success, so the file has to tell
// whether it was asked for more than it holds. Open it unbuffered, or reading ahead counts too.
class WatchedFile : public QFile {
public:
    using QFile::QFile;

    bool ranOut = false;

private:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 got = QFile::readData(data, wanted);
        if (got < wanted) ranOut = true;
        return got;
    }
};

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

    WatchedFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        refuse(name, file.errorString().toStdString());
    }

    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) refuse(name, "it is not a usable BMP picture");
    if (file.ranOut) refuse(name, "it is cut short");
    return toPicture(image);
}

}  // namespace platform::qt
