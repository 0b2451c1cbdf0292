/*
 * Measures and paints plain text line by line and keeps the label as large as that text. The
 * constructors set font and text before AutoSize, and later changes of either run it again.
 * TextExtent and paintEvent split lines, expand tabs and step by line spacing in the same way; a
 * change to one alone would cut the text or leave spare room.
 */
#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "Mnemonic.h"

namespace {

constexpr int kTextFlags = Qt::TextShowMnemonic | Qt::TextIncludeTrailingSpaces;
constexpr int kTabColumns = 8;

// A tab stands for blanks up to the next stop every eight columns, for measuring
// and drawing alike.
QString ExpandTabs(const QString& line) {
    QString expanded;
    for (const QChar c : line) {
        if (c != u'\t') {
            expanded += c;
            continue;
        }
        // Adds at least one blank, so a tab on a stop goes on to the next: after 3 characters it
        // adds 5, after 8 it adds 8.
        do {
            expanded += u' ';
        } while (expanded.size() % kTabColumns != 0);
    }
    return expanded;
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControlColors(clBtnFace) {
    Prepare();
    AutoSize();
}

TLabel::TLabel(QWidget* parent, const QFont& font, const QString& caption)
    : QLabel(parent), TControlColors(clBtnFace) {
    Prepare();
    setFont(font);
    setText(caption);
    AutoSize();
}

void TLabel::Prepare() {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::SetCaption(const QString& caption) {
    // Sent before the text is stored, so a listener that reads Caption() here still gets the old
    // one.
    emit CaptionWritten(WithoutMnemonicMarkers(caption));
    if (caption == text()) return;
    setText(caption);
    AutoSize();
    update();
}

void TLabel::SetFont(const QFont& font) {
    setFont(font);
    AutoSize();
    update();
}

QSize TLabel::TextExtent() const {
    const QString caption = text();
    const QString measured =
        (caption.isEmpty() || caption == QStringLiteral("&")) ? QStringLiteral(" ") : caption;
    const QFontMetrics metrics(font());
    const QStringList lines = measured.split(u'\n');
    int width = 0;
    for (const QString& line : lines) {
        width =
            std::max(width, metrics.horizontalAdvance(WithoutMnemonicMarkers(ExpandTabs(line))));
    }
    // Each line break adds a line, even at the end: "a" followed by a break is two lines high.
    return {width, metrics.lineSpacing() * static_cast<int>(lines.size())};
}

void TLabel::AutoSize() {
    resize(TextExtent());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResolveColor(Color(), palette()));
    painter.setFont(font());
    painter.setPen(ResolveColor(FontColor(), palette()));
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : text().split(u'\n')) {
        painter.drawText(QRect(0, top, width(), metrics.lineSpacing()),
                         kTextFlags | Qt::AlignLeft | Qt::AlignTop, ExpandTabs(line));
        top += metrics.lineSpacing();
    }
}
