#include <QFontDatabase>
#include <QString>
#include <array>

#include "FontFaces.h"
#include "Fonts.h"

namespace {

// A page sees no installed faces: the program brings Debian's, the same
// stand-ins as on Debian (FontFacesPosix.cpp), built into it as resources
// (src/controls/CMakeLists.txt), so that every text takes the width it has
// on the desktop. They are cut down to the window's characters, which the
// faces' licence lets carry their names no longer: Liberation Sans is
// "Wurzelix Sans" here, Lato "Wurzelix Display". Other characters come from
// Qt's own fallback face.
constexpr std::array<FaceStandIn, 2> kStandIns{{
    {kMsSansSerif, "Wurzelix Sans", QFont::Normal},
    {kArialBlack, "Wurzelix Display", QFont::Black},
}};

void AddBuiltInFaces() {
    static const bool added = [] {
        for (const char* file :
             {":/fonts/WurzelixSans-Regular.ttf", ":/fonts/WurzelixSans-Bold.ttf",
              ":/fonts/WurzelixDisplay-Black.ttf"}) {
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
