#pragma once

// The powers of ten the scaling multiplies and divides by, each the 80-bit
// value nearest to the exact power (10^0 to 10^27 are exact).

#include "Extended.h"

inline namespace WURZELIX_BACKEND {
namespace power_tables {

extern const Extended kSmallPowersOfTen[32];   // 10^i, i = 0 ... 31
extern const Extended kMiddlePowersOfTen[15];  // 10^(32 j), j = 1 ... 15, at j - 1
extern const Extended kLargePowersOfTen[9];    // 10^(512 k), k = 1 ... 9, at k - 1

}  // namespace power_tables
}  // namespace WURZELIX_BACKEND
