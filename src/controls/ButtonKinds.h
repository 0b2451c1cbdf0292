#pragma once

#include <QPainter>
#include <QPointF>

// The kind of a picture button: its picture and its keyboard roles.
enum class TBitBtnKind { bkNone, bkYes, bkNo, bkCancel, bkHelp, bkIgnore };

struct ButtonKindInfo {
    TBitBtnKind kind;
    bool isDefault;  // armed for Enter while no button has the focus
    bool isCancel;   // takes Esc
};

const ButtonKindInfo& InfoOf(TBitBtnKind kind);

inline constexpr int kGlyphSize = 18;

// Draws the kind's 18 x 18 picture with its top left corner at origin; the
// background stays transparent.
void PaintGlyph(QPainter& painter, TBitBtnKind kind, QPointF origin);
