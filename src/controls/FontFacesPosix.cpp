/*
 * Hands out a fixed table that gives each of two layout faces one Debian family.
 */
#include <array>

#include "FontFaces.h"
#include "Fonts.h"

namespace {

// See debian-packages.txt.
constexpr std::array<FaceStandIn, 2> kStandIns{{
    {kMsSansSerif, "Liberation Sans", QFont::Normal},
    {kArialBlack, "Lato", QFont::Black},
}};

}  // namespace

std::span<const FaceStandIn> FaceStandIns() {
    return kStandIns;
}
