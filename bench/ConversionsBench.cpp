// ParseNumberText and FormatNumberText against the C library's own text
// conversions on the same inputs. The C library runs in the "C" locale (this
// program has no Qt), so its texts use "." while ours use ",". In an x87
// build the portable backend's conversions run on the same inputs as well.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numbers/NumberText.h"
#if WURZELIX_BENCH_PORTABLE
#include "numbers/PortableBridge.h"
#endif

namespace {

// Times reading and writing of number texts by running one conversion per iteration on one row of
// a fixed table. The benchmark argument is the row index, and registration at the end derives its
// range from the table sizes, so a new row is picked up without further change. Benchmarks given
// the same index on the same table work on matching input and can be compared row by row. Those
// that use the project's conversions first set the decimal separator, which is shared state, so
// they don't depend on which benchmark ran before.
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
        // The handler sits inside the loop, so a text that raises EConvertError is timed with its
        // throw and catch on every iteration.
        try {
            benchmark::DoNotOptimize(ParseNumberText(text.ours));
        } catch (const EConvertError&) {
        }
    }
}

// Texts whose scale reaches beyond the small table: read with a rounded
// operation per digit and per table step, in Extended itself.
const char* const kScaledTexts[] = {"1,5E300", "-6,02214076E-4000", "12345678901234567890123E-400"};

// The reader comes in as a template parameter, so each backend's lambda is called directly. There
// is no handler here: every text in the table must be readable, or the exception leaves the
// benchmark.
template <typename Parse>
void ParseScaled(benchmark::State& state, Parse parse) {
    SetDecimalSeparator(',');
    const char* text = kScaledTexts[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(text));
    }
}

void BM_ParseScaledText(benchmark::State& state) {
    ParseScaled(state, [](const char* text) { return ParseNumberText(text); });
}

#if WURZELIX_BENCH_PORTABLE
void BM_ParseScaledTextPortable(benchmark::State& state) {
    ParseScaled(state, [](const char* text) { return portable_bridge::ParseNumberText(text); });
}

void BM_ParseNumberTextPortable(benchmark::State& state) {
    SetDecimalSeparator(',');
    const FieldText& text = kFieldTexts[state.range(0)];
    state.SetLabel(text.ours);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(portable_bridge::ParseNumberText(text.ours));
        } catch (const EConvertError&) {
        }
    }
}
#endif

void BM_strtold(benchmark::State& state) {
    const FieldText& text = kFieldTexts[state.range(0)];
    state.SetLabel(text.theirs);
    for (auto _ : state) {
        char* end = nullptr;
        // strtold reports a text such as "abc" by returning 0 with end left at the start, so that
        // row involves no exception here.
        benchmark::DoNotOptimize(std::strtold(text.theirs, &end));
        benchmark::DoNotOptimize(end);
    }
}

// The order must match kValueNames, which supplies both the labels and the number of rows; a name
// without a value would index past the end of this vector.
std::vector<Extended> Values() {
    return {
        Extended(2),
        Extended(-3),
        Extended(2.5),
        Extended(1.5e-7),
        Extended(1) / Extended(3),
        ExtendedFromFields(false, 0x3FFF, 0xB504F333F9DE6484),  // the square root of 2
        ExtendedFromFields(false, 0x4048, 0xA750AD939D9C5091),  // 1.2345678901234567890123e22
        Extended(2.5e-310),                                     // a subnormal double
    };
}

const char* const kValueNames[] = {"2", "-3", "2,5", "1,5E-7", "1/3", "sqrt2", "1,23E22", "subnormal"};

void BM_FormatNumberText(benchmark::State& state) {
    SetDecimalSeparator(',');
    // The value is copied out before the loop, so building the vector is not timed.
    const Extended value = Values()[state.range(0)];
    state.SetLabel(kValueNames[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumberText(value));
    }
}

#if WURZELIX_BENCH_PORTABLE
void BM_FormatNumberTextPortable(benchmark::State& state) {
    SetDecimalSeparator(',');
    const ExtendedFields value = FieldsOf(Values()[state.range(0)]);
    state.SetLabel(kValueNames[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(portable_bridge::FormatNumberText(value));
    }
}
#endif

template <int kStyle>
void BM_snprintf(benchmark::State& state) {
    const Extended value = Values()[state.range(0)];
    state.SetLabel(kValueNames[state.range(0)]);
    char buffer[64];
    for (auto _ : state) {
        // Style 0 writes 19 significant digits, one before the point and 18 after it; style 1
        // writes at most 15.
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

// DenseRange includes both ends, hence the - 1: seven texts give the arguments 0 to 6.
BENCHMARK(BM_ParseNumberText)->DenseRange(0, kTextCount - 1);
constexpr int kScaledCount = sizeof kScaledTexts / sizeof kScaledTexts[0];
BENCHMARK(BM_ParseScaledText)->DenseRange(0, kScaledCount - 1);
#if WURZELIX_BENCH_PORTABLE
BENCHMARK(BM_ParseScaledTextPortable)->DenseRange(0, kScaledCount - 1);
BENCHMARK(BM_ParseNumberTextPortable)->DenseRange(0, kTextCount - 1);
BENCHMARK(BM_FormatNumberTextPortable)->DenseRange(0, kValueCount - 1);
#endif
BENCHMARK(BM_strtold)->DenseRange(0, kTextCount - 1);
BENCHMARK(BM_FormatNumberText)->DenseRange(0, kValueCount - 1);
BENCHMARK(BM_snprintf<0>)->Name("BM_snprintf_18Le")->DenseRange(0, kValueCount - 1);
BENCHMARK(BM_snprintf<1>)->Name("BM_snprintf_15Lg")->DenseRange(0, kValueCount - 1);

}  // namespace

BENCHMARK_MAIN();
