#pragma once

#include <QFont>
#include <span>

// The installed faces that serve for a face the layout names, best first: the
// layout's own Windows faces where the system has them (FontFacesWindows.cpp),
// else the stand-ins from Debian's fonts (FontFacesPosix.cpp).
struct FaceStandIn {
    const char* face;
    const char* family;
    QFont::Weight weight;
};

std::span<const FaceStandIn> FaceStandIns();
