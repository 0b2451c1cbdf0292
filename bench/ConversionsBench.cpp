// ParseNumberText and FormatNumberText against the C library's own text
// conversions on the same inputs. The C library runs in the "C" locale (this
// program has no Qt), so its texts use "." while ours use ",".

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numbers/NumberText.h"

namespace {

struct FieldText {
    const char* ours;    // with ","
    const char* theirs;  // with "."
};

const FieldText kFieldTexts[] = {
    {"2", "2"},
    {"-3", "-3"},
    {"2,5", "2.5"},
    {"1,5E-7", "1.5E-7"},
    {"0,618033988749894848", "0.618033988749894848"},
    {"12345678901234567890123", "12345678901234567890123"},
    {"abc", "abc"},
};

void BM_ParseNumberText(benchmark::State& state) {
    SetDecimalSeparator(',');
    const FieldText& text = kFieldTexts[state.range(0)];
    state.SetLabel(text.ours);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ParseNumberText(text.ours));
        } catch (const EConvertError&) {
        }
    }
}

void BM_strtold(benchmark::State& state) {
    const FieldText& text = kFieldTexts[state.range(0)];
    state.SetLabel(text.theirs);
    for (auto _ : state) {
        char* end = nullptr;
        benchmark::DoNotOptimize(std::strtold(text.theirs, &end));
        benchmark::DoNotOptimize(end);
    }
}

std::vector<Extended> Values() {
    return {
        2.0L,
        -3.0L,
        2.5L,
        static_cast<Extended>(1.5e-7),
        1.0L / 3.0L,
        std::sqrt(2.0L),
        1.2345678901234567890123e22L,
        static_cast<Extended>(2.5e-310),  // a subnormal double
    };
}

const char* const kValueNames[] = {"2",   "-3",    "2,5",     "1,5E-7",
                                   "1/3", "sqrt2", "1,23E22", "subnormal"};

void BM_FormatNumberText(benchmark::State& state) {
    SetDecimalSeparator(',');
    const Extended value = Values()[state.range(0)];
    state.SetLabel(kValueNames[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumberText(value));
    }
}

template <int kStyle>
void BM_snprintf(benchmark::State& state) {
    const Extended value = Values()[state.range(0)];
    state.SetLabel(kValueNames[state.range(0)]);
    char buffer[64];
    for (auto _ : state) {
        if constexpr (kStyle == 0) {
            std::snprintf(buffer, sizeof buffer, "%.18Le", value);
        } else {
            std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
        }
        benchmark::DoNotOptimize(buffer);
    }
}

constexpr int kTextCount = sizeof kFieldTexts / sizeof kFieldTexts[0];
constexpr int kValueCount = sizeof kValueNames / sizeof kValueNames[0];

BENCHMARK(BM_ParseNumberText)->DenseRange(0, kTextCount - 1);
BENCHMARK(BM_strtold)->DenseRange(0, kTextCount - 1);
BENCHMARK(BM_FormatNumberText)->DenseRange(0, kValueCount - 1);
BENCHMARK(BM_snprintf<0>)->Name("BM_snprintf_18Le")->DenseRange(0, kValueCount - 1);
BENCHMARK(BM_snprintf<1>)->Name("BM_snprintf_15Lg")->DenseRange(0, kValueCount - 1);

}  // namespace

BENCHMARK_MAIN();
