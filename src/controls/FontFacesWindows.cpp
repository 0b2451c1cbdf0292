#include <array>

#include "FontFaces.h"
#include "Fonts.h"

namespace {

// "MS Sans Serif" is a bitmap face in fixed sizes that Qt does not draw;
// Windows itself stands "Microsoft Sans Serif", its outline twin, in for it.
// The Debian faces serve where a system lacks a face (Wine finds them through
// the host's fonts).
constexpr std::array<FaceStandIn, 4> kStandIns{{
    {kMsSansSerif, "Microsoft Sans Serif", QFont::Normal},
    {kMsSansSerif, "Liberation Sans", QFont::Normal},
    {kArialBlack, "Arial Black", QFont::Black},
    {kArialBlack, "Lato", QFont::Black},
}};

}  // namespace

std::span<const FaceStandIn> FaceStandIns() {
    return kStandIns;
}
