// The x87 backend and the portable one, in one program, on the same inputs:
// texts to read (random ones, edge cases and the parse fuzz corpus), values to
// write (random patterns of every kind and the format fuzz corpus), the
// solver's coefficient arithmetic (random texts and the solver fuzz corpus)
// and the value class's operations. They must agree bit for bit, and on the
// kind and message of every error.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/BackendComparison.h"

namespace {

using namespace backend_comparison;

// Reports at most a few differences per test, and counts the comparisons.
class Agreement {
  public:
    explicit Agreement(const char* what) : what_(what) {}
    ~Agreement() {
        std::printf("[ compared ] %s: %ld inputs\n", what_, count_);
        std::fflush(stdout);
    }
    Agreement(const Agreement&) = delete;
    Agreement& operator=(const Agreement&) = delete;

    void Expect(const std::string& difference) {
        ++count_;
        if (!difference.empty() && ++failures_ <= 10) ADD_FAILURE() << difference;
    }

  private:
    const char* what_;
    long count_ = 0;
    int failures_ = 0;
};

std::vector<std::string> CorpusFiles(const char* target) {
    std::vector<std::string> contents;
    const std::filesystem::path directory = std::filesystem::path(WURZELIX_FUZZ_CORPUS) / target;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents.emplace_back(std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>());
    }
    EXPECT_FALSE(contents.empty()) << directory;
    return contents;
}

// Number-like texts: digits before and after the separator, of any length up
// to far past 19 digits, exponents across and beyond the range, with the odd
// blank, sign or stray character that makes a text invalid.
class Texts {
  public:
    explicit Texts(std::uint64_t seed) : random_(seed) {}

    std::string Next() {
        std::string text;
        if (Chance(8)) text += ' ';
        if (Chance(3)) text += Chance(2) ? '-' : '+';
        text += Digits(Length());
        if (Chance(2)) {
            text += separator_;
            text += Digits(Length());
        }
        if (Chance(2)) {
            text += Chance(2) ? 'E' : 'e';
            if (Chance(2)) text += Chance(2) ? '-' : '+';
            const int magnitude = Chance(3) ? 5000 : Chance(2) ? 400 : 40;
            text += std::to_string(random_() % magnitude);
        }
        if (Chance(20)) text.insert(random_() % (text.size() + 1), 1, "x.,E -+"[random_() % 7]);
        return text;
    }

    // A number of about 10^-scale to 10^scale.
    std::string Number(int scale) {
        std::string text = Chance(2) ? "-" : "";
        text += Digits(1 + random_() % 25);
        text += separator_;
        text += Digits(random_() % 25);
        text += 'E' + std::to_string(static_cast<int>(random_() % (2 * scale + 1)) - scale);
        return text;
    }

    void SetSeparator(char separator) { separator_ = separator; }

  private:
    bool Chance(unsigned n) { return random_() % n == 0; }
    std::size_t Length() {
        const unsigned kind = random_() % 8;
        return kind < 5 ? random_() % 20 : kind < 7 ? 15 + random_() % 10 : random_() % 400;
    }
    std::string Digits(std::size_t count) {
        std::string digits;
        const bool zeros = Chance(6);
        for (std::size_t i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + (zeros && Chance(2) ? 0 : random_() % 10));
        }
        return digits;
    }

    std::mt19937_64 random_;
    char separator_ = ',';
};

// Any pattern, with each kind of value often: zeros, denormals and
// pseudo-denormals, the ends of the range, binade edges, infinities, NaNs,
// unnormals and pseudo-infinities.
ExtendedFields AnyPattern(std::mt19937_64& random) {
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    ExtendedFields f;
    f.negative = (random() & 1) != 0;
    f.significand = random();
    switch (random() % 10) {
        case 0:
            f.biasedExponent = 0;
            f.significand >>= random() % 65 == 64 ? 0 : random() % 64;
            break;
        case 1:
            f.biasedExponent = 0x7FFF;
            if (random() % 2 == 0) f.significand = kTop;
            break;
        case 2:
            f.biasedExponent = static_cast<std::uint16_t>(1 + random() % 80);
            break;
        case 3:
            f.biasedExponent = static_cast<std::uint16_t>(0x7FFE - random() % 80);
            break;
        case 4:  // binade edges
            f.biasedExponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
            f.significand = random() % 2 == 0 ? kTop : ~std::uint64_t{0};
            return f;
        case 5:  // short significands, near 1 and near the double's range
            f.biasedExponent = static_cast<std::uint16_t>(
                (random() % 2 == 0 ? 16383 : 16383 + 1023) - 64 + random() % 128);
            f.significand &= ~((std::uint64_t{1} << (random() % 64)) - 1);
            break;
        default:
            f.biasedExponent = static_cast<std::uint16_t>(random() % 0x8000);
    }
    // Most patterns normal; some keep a clear integer bit (unnormals).
    if (f.biasedExponent != 0 && random() % 8 != 0) f.significand |= kTop;
    return f;
}

class BackendsAgree : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFloatingPointState();
        SetDecimalSeparator(',');
    }
    void TearDown() override { ResetFloatingPointState(); }
};

TEST_F(BackendsAgree, OnTextsToRead) {
    Agreement agreement("texts to read");
    Texts texts(1);
    for (int i = 0; i < 150000; ++i) {
        const char separator = i % 2 == 0 ? ',' : '.';
        SetDecimalSeparator(separator);
        texts.SetSeparator(i % 7 == 0 ? static_cast<char>(',' + '.' - separator) : separator);
        agreement.Expect(CompareParse(texts.Next()));
    }
    const char* const edges[] = {
        "",
        " ",
        "0",
        "-0",
        "1E4932",
        "1,18973149535723176502E4932",
        "1,2E4932",
        "1E-4951",
        "3,6E-4951",
        "1,8E-4951",
        "1,9E-4951",
        "3,3621031431120935063E-4932",
        "1E-5000",
        "18446744073709551615",
        "18446744073709551616",
        "9223372036854775808,5",
        "0,1",
        "1E19",
        "12345678901234567890123E-40",
        "INF",
        "NAN",
        "1E",
        "E5",
        ",5",
        "5,",
        "1,5E+3",
        " 1 ",
        "4,94065645841246544E-324",
        "1,7976931348623158E308",
        "1,7976931348623159E308",
    };
    for (const char* edge : edges) agreement.Expect(CompareParse(edge));
    // Scales next to, at and below the lowest one (-5120), where the result
    // is a zero of the text's sign without a table.
    for (const std::size_t zeros : {119, 120, 121}) {
        agreement.Expect(CompareParse(std::string("0,").append(zeros, '0').append("1E-4999")));
    }
    for (const std::string& input : CorpusFiles("parse")) {
        if (input.empty()) continue;
        SetDecimalSeparator((input[0] & 0x02) != 0 ? '.' : ',');
        agreement.Expect(CompareParse(std::string_view(input).substr(1)));
    }
}

TEST_F(BackendsAgree, OnValuesToWrite) {
    Agreement agreement("values to write");
    std::mt19937_64 random(2);
    for (int i = 0; i < 150000; ++i) {
        SetDecimalSeparator(i % 2 == 0 ? ',' : '.');
        agreement.Expect(CompareFormat(AnyPattern(random)));
    }
    for (const std::string& input : CorpusFiles("format")) {
        if (input.size() < 10) continue;
        SetDecimalSeparator(input.size() > 10 && (input[10] & 0x02) != 0 ? '.' : ',');
        agreement.Expect(
            CompareFormat(FieldsFromBytes(reinterpret_cast<const std::uint8_t*>(input.data()))));
    }
}

TEST_F(BackendsAgree, OnTheCoefficientArithmetic) {
    Agreement agreement("coefficient texts");
    Texts texts(3);
    for (int i = 0; i < 40000; ++i) {
        // Scales around the double's range, where storing and D overflow.
        const int scale = i % 3 == 0 ? 10 : i % 3 == 1 ? 170 : 330;
        std::vector<std::string> fields;
        const std::size_t count = i % 2 == 0 ? 2 : 3;
        for (std::size_t k = 0; k < count; ++k) {
            fields.push_back(i % 11 == 0 ? texts.Next() : i % 13 == 0 ? "0" : texts.Number(scale));
        }
        agreement.Expect(CompareStoredCoefficients(fields));
    }
    for (const std::string& input : CorpusFiles("solver")) {
        if (input.size() < 2) continue;
        SetDecimalSeparator((input[1] & 0x02) != 0 ? '.' : ',');
        const std::size_t count = (input[0] & 1) != 0 ? 3 : 2;
        agreement.Expect(
            CompareStoredCoefficients(SplitFields(std::string_view(input).substr(2), count)));
    }
}

TEST_F(BackendsAgree, OnTheCheckedOperations) {
    Agreement agreement("checked operations");
    std::mt19937_64 random(4);
    for (int i = 0; i < 100000; ++i) {
        ExtendedFields a = AnyPattern(random);
        ExtendedFields b = AnyPattern(random);
        if (i % 5 == 0) b = ExtendedFields{(random() & 1) != 0, 0, 0};
        if (i % 7 == 0) a = ExtendedFields{(random() & 1) != 0, 0, 0};
        agreement.Expect(CompareCheckedOperations(a, b));
    }
}

TEST_F(BackendsAgree, OnEveryOperationOfTheValueClass) {
    Agreement agreement("operand pairs");
    std::mt19937_64 random(5);
    for (int i = 0; i < 300000; ++i) {
        const ExtendedFields a = AnyPattern(random);
        ExtendedFields b = AnyPattern(random);
        if (i % 4 == 0 && a.biasedExponent > 1 && a.biasedExponent < 0x7FFF) {
            // Close to a, for cancellation.
            b = a;
            b.negative = (random() & 1) != 0;
            b.significand ^= random() >> (random() % 64);
            b.significand |= std::uint64_t{1} << 63;
            b.biasedExponent = static_cast<std::uint16_t>(b.biasedExponent - random() % 2);
        }
        agreement.Expect(CompareOperations(a, b));
        agreement.Expect(CompareConversions(random() >> (i % 3 == 0 ? random() % 64 : 0)));
    }
}

}  // namespace
