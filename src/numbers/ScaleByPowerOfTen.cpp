/*
 * Splits the size of n into i + 32 j + 512 k and applies the table entries for i, j and k in that
 * order. Each step rounds, so reordering or merging them can change the last bit.
 */
#include "ScaleByPowerOfTen.h"

#include "PowerTables.h"

namespace {

constexpr int kSmallCount = 32;
constexpr int kMiddleCount = 16;
constexpr int kLowestScale = -5120;
constexpr int kLargeMaximum = 9;

}  // namespace

inline namespace WURZELIX_BACKEND {

Extended ScaleByPowerOfTen(Extended x, int n) {
    using namespace power_tables;
    if (n == 0) {
        return x;
    }
    // Even a negative x or a NaN gives +0 here; the bound also keeps k at most 9 below.
    if (n <= kLowestScale) {
        return Extended(0);
    }
    if (n > 0) {
        // Neither conversion scales up by 5120 or more; should a caller do so,
        // the largest entry is applied first as often as needed.
        for (; n >= -kLowestScale; n -= kLargeMaximum * kSmallCount * kMiddleCount) {
            x *= kLargePowersOfTen[kLargeMaximum - 1];
        }
        // For example, n = 5119 gives i = 31, j = 15 and k = 9, the last entry of each table.
        const int i = n % kSmallCount;
        const int j = (n / kSmallCount) % kMiddleCount;
        const int k = n / (kSmallCount * kMiddleCount);
        x *= kSmallPowersOfTen[i];
        if (j != 0) {
            x *= kMiddlePowersOfTen[j - 1];
        }
        if (k != 0) {
            x *= kLargePowersOfTen[k - 1];
        }
        return x;
    }
    const int m = -n;
    const int i = m % kSmallCount;
    const int j = (m / kSmallCount) % kMiddleCount;
    const int k = m / (kSmallCount * kMiddleCount);
    x /= kSmallPowersOfTen[i];
    if (j != 0) {
        x /= kMiddlePowersOfTen[j - 1];
    }
    if (k != 0) {
        x /= kLargePowersOfTen[k - 1];
    }
    return x;
}

}  // namespace WURZELIX_BACKEND
