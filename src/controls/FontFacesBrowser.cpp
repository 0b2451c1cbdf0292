#include <QFontDatabase>
#include <QString>
#include <array>

#include "FontFaces.h"
#include "Fonts.h"

namespace {

// A page sees no installed faces: the program brings Debian's, the same
// stand-ins as on Debian (FontFacesPosix.cpp), built into it as resources
// (src/controls/CMakeLists.txt), so that every text takes the width it has
// on the desktop.
constexpr std::array<FaceStandIn, 2> kStandIns{{
    {kMsSansSerif, "Liberation Sans", QFont::Normal},
    {kArialBlack, "Lato", QFont::Black},
}};

void AddBuiltInFaces() {
    static const bool added = [] {
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf",
                                 ":/fonts/LiberationSans-Bold.ttf", ":/fonts/Lato-Black.ttf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    static_cast<void>(added);
}

}  // namespace

std::span<const FaceStandIn> FaceStandIns() {
    AddBuiltInFaces();
    return kStandIns;
}
