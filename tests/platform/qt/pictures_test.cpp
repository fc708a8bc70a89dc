/*
 * Writes small BMP files into a temporary folder and checks what loadPicture makes of them. Bmp
 * builds the bytes of a file from a few fields, and encodings() gives the same picture in several
 * formats, which must all load to the same pixels. The same files, cut short, and a set of things
 * that are no pictures must be refused with an error that names file and folder.
 */
#include "platform/qt/pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::qt {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string littleEndian(std::size_t value, int size = 4) {
    std::string bytes;
    // The cast keeps the lowest byte of each shift. A negative height arrives as a huge unsigned
    // value whose low four bytes are its two's complement, just as the file stores it.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

struct Bmp {
    int width = 2;
    int height = 2;  // negative if the rows run from the top
    int depth = 24;
    int compression = 0;
    std::string palette{};
    std::string data{};

    [[nodiscard]] std::string bytes() const {
        // The file header takes 14 bytes and the information header 40, so the pixels start at 54
        // plus the palette.
        const std::size_t offset = 54 + palette.size();
        // A size of 8 fills two neighbouring four-byte fields at once, the value in the first and
        // zero in the second.
        return "BM" + littleEndian(offset + data.size(), 8) + littleEndian(offset) +
               littleEndian(40) + littleEndian(width) + littleEndian(height) + littleEndian(1, 2) +
               littleEndian(depth, 2) + littleEndian(compression) + littleEndian(data.size()) +
               littleEndian(0, 8) + littleEndian(palette.size() / 4, 8) + palette + data;
    }
};

// One picture in every encoding: a red row above a blue one.
std::vector<Bmp> encodings() {
    // The s suffix is needed because a plain literal would end at its first zero byte.
    // Uncompressed rows are padded to a multiple of four bytes: two 24-bit pixels take six and get
    // two more.
    const std::string palette = "\xFF\0\0\0\0\0\xFF\0"s;
    return {
        {.depth = 24, .data = "\xFF\0\0\xFF\0\0\0\0\0\0\xFF\0\0\xFF\0\0"s},
        {.height = -2, .depth = 32, .data = "\0\0\xFF\0\0\0\xFF\0\xFF\0\0\0\xFF\0\0\0"s},
        {.depth = 1, .palette = palette, .data = "\0\0\0\0\xC0\0\0\0"s},
        {.depth = 4, .palette = palette, .data = "\0\0\0\0\x11\0\0\0"s},
        {.depth = 8, .palette = palette, .data = "\0\0\0\0\1\1\0\0"s},
        {.depth = 8, .compression = 1, .palette = palette, .data = "\2\0\0\0\2\1\0\1"s},
        {.depth = 4, .compression = 2, .palette = palette, .data = "\2\0\0\0\2\x11\0\1"s},
    };
}

class PictureFiles : public testing::Test {
protected:
    PictureFiles() { std::filesystem::current_path(folder_.path().toStdString()); }
    // Leaves the folder before folder_ is destroyed and removes it, since members go only after
    // this body has run.
    ~PictureFiles() override { std::filesystem::current_path(previous_); }

    static void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete when it
        // is read. An older file of that name is replaced.
        std::ofstream(name, std::ios::binary) << bytes;
    }

    static void expectRefused(const std::string& name) {
        EXPECT_THAT([&] { loadPicture(name); },
                    ThrowsMessage<PictureError>(AllOf(
                        HasSubstr(name), HasSubstr(std::filesystem::current_path().string()))));
    }

private:
    // Initialised before the constructor's body changes the folder, so it holds the one to return
    // to.
    std::filesystem::path previous_ = std::filesystem::current_path();
    QTemporaryDir folder_;
};

TEST_F(PictureFiles, EveryEncodingLoads) {
    for (const Bmp& bmp : encodings()) {
        SCOPED_TRACE(testing::Message() << bmp.depth << " bits, compression " << bmp.compression);
        write("plane.bmp", bmp.bytes());
        EXPECT_THAT(loadPicture("plane.bmp")->pixels,
                    ElementsAre(0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF));
    }
}

TEST_F(PictureFiles, PixelsThatACompressedFileSkipsTakeItsFirstColour) {
    const Bmp nothingDrawn{.width = 43,
                           .height = 32,
                           .depth = 8,
                           .compression = 1,
                           .palette = "\xFF\0\0\0\0\0\xFF\0"s,
                           .data = "\0\1"s};
    write("plane.bmp", nothingDrawn.bytes());
    // Two bytes of data stand for 43 * 32 = 1376 pixels, so a compressed file cannot be refused
    // just for having little data.
    EXPECT_THAT(loadPicture("plane.bmp")->pixels, testing::Each(0xFF0000FF));
}

TEST_F(PictureFiles, AFileCutShortAnywhereIsRefused) {
    for (const Bmp& bmp : encodings()) {
        const std::string whole = bmp.bytes();
        // Runs from the empty file to one byte short of the whole, so even a missing last byte
        // must be noticed.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            SCOPED_TRACE(testing::Message() << bmp.depth << " bits, compression " << bmp.compression
                                            << ", " << size << " of " << whole.size() << " bytes");
            write("plane.bmp", whole.substr(0, size));
            expectRefused("plane.bmp");
        }
    }
}

TEST_F(PictureFiles, WhatIsNoPictureIsRefusedWithItsNameAndFolder) {
    write("text.bmp", "BM is how this text begins, and it is long enough to fill a header.");
    // These sizes need 750,000 bytes of pixels, and the next ones 768,000,000, far more than the
    // files hold.
    write("boastful.bmp", Bmp{.width = 500, .height = 500, .data = std::string(999, 'x')}.bytes());
    write("huge.bmp", Bmp{.width = 16000, .height = 16000, .data = "x"}.bytes());
    std::filesystem::create_directory("folder.bmp");
    // Reading this to its end would never finish, and opening the pipe below for reading would
    // wait for a writer, so neither may be treated like a plain file.
    std::filesystem::create_symlink("/dev/zero", "device.bmp");
    ASSERT_EQ(mkfifo("pipe.bmp", 0600), 0);

    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        expectRefused(entry.path().filename());
    }
    // A file that does not exist is not found by the loop and needs its own call.
    expectRefused("missing.bmp");
}

}  // namespace
}  // namespace platform::qt
