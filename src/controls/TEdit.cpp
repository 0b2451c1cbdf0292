#include "TEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <limits>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControlColors(clWindow) {
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    setFrame(true);
    ApplyColors();
}

void TEdit::SetText(const QString& text) {
    if (text == QLineEdit::text()) return;
    setText(text);
    update();
}

void TEdit::ColorsChanged() {
    ApplyColors();
    update();
}

void TEdit::SetFont(const QFont& font) {
    setFont(font);
    FitHeightToFont();
}

void TEdit::FitHeightToFont() {
    resize(width(), QFontMetrics(font()).lineSpacing() + 8);
}

void TEdit::ApplyColors() {
    // System colours follow the desktop scheme, so they are looked up again
    // whenever the application palette changes.
    const QPalette desktop = QGuiApplication::palette();
    QPalette own = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        own.setColor(group, QPalette::Base, ResolveColor(Color(), desktop));
        own.setColor(group, QPalette::Text, ResolveColor(FontColor(), desktop));
    }
    // While the window is inactive the field has no focus, and a field without
    // the focus shows no selection.
    own.setColor(QPalette::Inactive, QPalette::Highlight, ResolveColor(Color(), desktop));
    own.setColor(QPalette::Inactive, QPalette::HighlightedText, ResolveColor(FontColor(), desktop));
    applyingColors_ = true;
    setPalette(own);
    applyingColors_ = false;
}

void TEdit::changeEvent(QEvent* event) {
    // A field with colours of its own is not sent ApplicationPaletteChange; a
    // new desktop palette reaches it as a PaletteChange of its inherited roles.
    const bool paletteChanged =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (paletteChanged && !applyingColors_) ApplyColors();
    QLineEdit::changeEvent(event);
}
