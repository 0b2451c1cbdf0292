#include "ProgramIcon.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QtEndian>

namespace {

// The window hands the window manager every size it has, decoded when the
// window is created. Title bars and taskbars want 16 to 32 pixels, twice that
// on dense screens; the larger renderings serve menus and task switchers,
// which take them from the installed icon theme by the desktop file name.
constexpr int kLargestWindowIcon = 64;

// Width and height from a PNG's header chunk, without decoding the image or
// asking the image format plugins.
QSize PngSize(const QString& file) {
    QFile png(file);
    if (!png.open(QIODevice::ReadOnly)) return {};
    const QByteArray header = png.read(24);
    if (header.size() < 24 || !header.startsWith("\x89PNG\r\n\x1a\n") ||
        header.mid(12, 4) != "IHDR") {
        return {};
    }
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    return {static_cast<int>(qFromBigEndian<quint32>(bytes + 16)),
            static_cast<int>(qFromBigEndian<quint32>(bytes + 20))};
}

// Names every size of the icon at once but decodes the bitmaps only when a
// picture is first asked for, so a window that never shows its icon
// (offscreen) decodes none of them.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(QStringList files) : files_(std::move(files)) {
        for (const QString& file : files_) sizes_.append(PngSize(file));
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return (mode == QIcon::Normal && state == QIcon::Off) ? sizes_ : QList<QSize>();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Decoded().pixmap(size, 1.0, mode, state);
    }

    // Found from the sizes named in the headers, the way a decoded icon
    // chooses: the smallest rendering at least as large as the size asked
    // for, else the largest, scaled down to fit inside it.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto area = [](const QSize& s) { return s.width() * s.height(); };
        QSize best;
        for (const QSize& candidate : sizes_) {
            const bool bothLarge = area(candidate) >= area(size) && area(best) >= area(size);
            const bool better = best.isEmpty() || (bothLarge ? area(candidate) < area(best)
                                                             : area(candidate) > area(best));
            if (better) best = candidate;
        }
        if (best.width() > size.width() || best.height() > size.height()) {
            best.scale(size, Qt::KeepAspectRatio);
        }
        return best;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

  private:
    const QIcon& Decoded() {
        // The files are PNGs; the reader need not sniff their format.
        if (decoded_.isNull()) {
            for (const QString& file : files_) {
                decoded_.addPixmap(QPixmap::fromImage(QImageReader(file, "png").read()));
            }
        }
        return decoded_;
    }

    QStringList files_;
    QList<QSize> sizes_;
    QIcon decoded_;
};

}  // namespace

QIcon ProgramIcon() {
    QStringList files;
    // Filtered by hand: a name filter would build a regular expression.
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        const QString file = sizes.next();
        if (file.endsWith(QLatin1String(".png")) && PngSize(file).width() <= kLargestWindowIcon) {
            files.append(file);
        }
    }
    return DeferredPngIcon(std::move(files));
}

QIcon DeferredPngIcon(QStringList files) {
    return QIcon(new DeferredIconEngine(std::move(files)));
}
