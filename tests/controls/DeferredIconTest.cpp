#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "controls/ProgramIcon.h"

namespace {

// A PNG of which only the signature and the header chunk exist: its size can
// be read, its picture cannot be decoded.
QString HeaderOnlyPng(const QTemporaryDir& dir, int size) {
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    bytes.append(QByteArray("\0\0\0\x0dIHDR", 8));
    uchar dimensions[8];
    qToBigEndian<quint32>(size, dimensions);
    qToBigEndian<quint32>(size, dimensions + 4);
    bytes.append(reinterpret_cast<const char*>(dimensions), 8);
    bytes.append(QByteArray("\x08\x06\0\0\0", 5));
    const QString name = dir.filePath(QStringLiteral("%1.png").arg(size));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return name;
}

struct Asked {
    QSize size;
    QSize actual;
};

// The window manager asks for the sizes when the window is created; answering
// must not decode a picture. With files that cannot be decoded the answers
// still come, from the headers, chosen as a decoded icon chooses: the smallest
// rendering at least as large as the size asked for, else the largest, scaled
// down to fit.
TEST(DeferredPngIcon, KnowsItsSizesWithoutDecodingAPicture) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QIcon icon =
        DeferredPngIcon({HeaderOnlyPng(dir, 16), HeaderOnlyPng(dir, 32), HeaderOnlyPng(dir, 64)});
    const Asked cases[] = {
        {{16, 16}, {16, 16}},   {{20, 20}, {20, 20}}, {{32, 32}, {32, 32}}, {{8, 8}, {8, 8}},
        {{100, 100}, {64, 64}}, {{40, 20}, {20, 20}}, {{64, 10}, {10, 10}},
    };
    for (const Asked& c : cases) {
        EXPECT_EQ(icon.actualSize(c.size), c.actual) << c.size.width() << "x" << c.size.height();
    }
    EXPECT_TRUE(icon.pixmap(QSize(32, 32)).isNull()) << "the pictures really cannot be decoded";
}

// For the real icon the sizes from the headers agree with the pictures decoded.
TEST(DeferredPngIcon, SizesAgreeWithThePicturesOfTheProgramIcon) {
    const QIcon icon = ProgramIcon();
    for (const QSize asked :
         {QSize(16, 16), QSize(20, 20), QSize(23, 23), QSize(32, 32), QSize(40, 40), QSize(64, 64),
          QSize(128, 128), QSize(48, 16), QSize(10, 30), QSize(1, 1)}) {
        EXPECT_EQ(icon.actualSize(asked), icon.pixmap(asked, 1.0).size())
            << asked.width() << "x" << asked.height();
    }
}

}  // namespace
