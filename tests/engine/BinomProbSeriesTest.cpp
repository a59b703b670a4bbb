// BinomProbSeries against BinomProb called for x = 0, 1, 2, ... in turn: the
// same bits for every term, and the same error at the same term.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "BinomProbSeries.h"
#include "SurveyStats.h"

namespace {

using namespace SurveyStats;

struct SeriesCase {
    int32_t n;
    double P, Se, Sp;
    int32_t last;  // compared for x = 0..last
};

std::ostream& operator<<(std::ostream& out, const SeriesCase& c) {
    return out << "n=" << c.n << " P=" << c.P << " Se=" << c.Se << " Sp=" << c.Sp;
}

// The value's bits, so that a difference in the last one of the 64-bit
// significand shows (and -0 differs from 0).
std::string BitsOf(Extended value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

template <typename Call>
std::string Outcome(Call call) {
    try {
        return BitsOf(call());
    } catch (const std::exception& e) {
        return typeid(e).name();
    }
}

class BinomProbSeriesTerms : public testing::TestWithParam<SeriesCase> {};

TEST_P(BinomProbSeriesTerms, EqualBinomProbToTheBit) {
    const SeriesCase c = GetParam();
    BinomProbSeries series(c.n, c.P, c.Se, c.Sp);
    for (int32_t x = 0; x <= c.last; ++x) {
        const std::string expected = Outcome([&] { return BinomProb(x, c.n, c.P, c.Se, c.Sp); });
        ASSERT_EQ(Outcome([&] { return series.Next(); }), expected) << "x=" << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AroundAndAboveTheTable, BinomProbSeriesTerms,
    testing::Values(SeriesCase{50, 0.1, 0.9, 0.95, 53},          // past x = n
                    SeriesCase{10000, 0.0, 0.8, 0.9, 1200},      // the table's last row
                    SeriesCase{10001, 0.0, 0.8, 0.9, 1400},      // the first beyond it
                    SeriesCase{10001, 0.05, 0.9, 0.85, 1400},
                    SeriesCase{12, 0.3, 0.6, 0.4, 14},
                    SeriesCase{10002, 0.5, 0.7, 0.6, 10002},     // every x up to n = 10002
                    SeriesCase{100000, 0.0, 0.8, 0.9, 2000},
                    SeriesCase{100000, 0.01, 0.8, 0.9, 1500},
                    SeriesCase{100000, 0.0, 0.9, 0.999, 400},    // tail below extended range
                    SeriesCase{20000, 0.0, 0.9, 1.0, 3},         // perfect specificity, disease free
                    SeriesCase{20000, 1.0, 1.0, 0.9, 3},         // perfect sensitivity, all diseased
                    SeriesCase{20000, 0.0, 0.9, 0.0, 3},         // ln(1 - AP) = ln 0
                    SeriesCase{20000, 0.0, 0.9, 1.5, 3},         // ln of a negative AP
                    SeriesCase{120000, 0.0, 0.9, 0.9, 3}));      // 0.9^120000 underflows

}  // namespace
