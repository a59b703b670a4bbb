// SoftExtended's exp, log, lgamma, log1p, expm1 and log2: published constants to the last bit,
// the edges of the range, and their error over many arguments in units in
// the last place (ulps) of the 64-bit significand, measured against the
// 113-bit quadruple precision functions of libquadmath where it exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "ExtendedTestValues.h"
#include "SoftExtended.h"
#include "SoftExtendedFields.h"

#ifdef ABSENTIA_HAVE_QUADMATH
#include <quadmath.h>
#endif

namespace {

using SurveyStats::SoftExtended;
using Limits = std::numeric_limits<SoftExtended>;

using namespace SoftExtendedTest;

// The constants rounded to 64 bits, to nearest: their hexadecimal expansions
// (e = 2.b7e151628aed2a6abf7158809cf4f3c7..., ln 2 = 0.b17217f7d1cf79abc9e3...)
// read off at the 64th bit.
INSTANTIATE_TEST_SUITE_P(
    PublishedConstants, SoftExtendedBits,
    testing::Values(
        BitsCase{"exp(1) = e = 2.718281828459045235360", [] { return exp(SoftExtended(1)); },
                     Fields(false, Bias + 1, 0xADF85458A2BB4A9Bull)},
        BitsCase{"exp(-1) = 0.3678794411714423215955", [] { return exp(SoftExtended(-1)); },
                     Fields(false, Bias - 2, 0xBC5AB1B16779BE35ull)},
        BitsCase{"exp(1/2) = 1.648721270700128146849", [] { return exp(SoftExtended(0.5)); },
                     Fields(false, Bias, 0xD3094C70F034DE4Cull)},
        BitsCase{"exp(100) = 2.688117141816135448412e43", [] { return exp(SoftExtended(100)); },
                     Fields(false, Bias + 144, 0x9A4A54D8B8DFA566ull)},
        BitsCase{"exp(-100) = 3.720075976020835962960e-44", [] { return exp(SoftExtended(-100)); },
                     Fields(false, Bias - 145, 0xD460F8A7157AE57Aull)},
        BitsCase{"log(2) = 0.6931471805599453094172", [] { return log(SoftExtended(2)); },
                     Fields(false, Bias - 1, 0xB17217F7D1CF79ACull)},
        BitsCase{"log(1/2) = -ln 2", [] { return log(SoftExtended(0.5)); }, Fields(true, Bias - 1, 0xB17217F7D1CF79ACull)},
        BitsCase{"log(3) = 1.098612288668109691395", [] { return log(SoftExtended(3)); },
                     Fields(false, Bias, 0x8C9F53D5681854BBull)},
        BitsCase{"log(10) = 2.302585092994045684018", [] { return log(SoftExtended(10)); },
                     Fields(false, Bias + 1, 0x935D8DDDAAA8AC17ull)},
        BitsCase{"lgamma(1/2) = ln sqrt(pi) = 0.5723649429247000870717", [] { return lgamma(SoftExtended(0.5)); },
                     Fields(false, Bias - 1, 0x928682473D0DE85Full)},
        BitsCase{"lgamma(3/2) = ln(sqrt(pi)/2) = -0.1207822376352452223455", [] { return lgamma(SoftExtended(1.5)); },
                     Fields(true, Bias - 4, 0xF75CAD84A60C8A69ull)},
        BitsCase{"lgamma(3) = ln 2", [] { return lgamma(SoftExtended(3)); }, Fields(false, Bias - 1, 0xB17217F7D1CF79ACull)},
        BitsCase{"lgamma(4) = ln 6 = 1.791759469228055000812", [] { return lgamma(SoftExtended(4)); },
                     Fields(false, Bias, 0xE5585FD151001191ull)},
        BitsCase{"lgamma(20) = ln 19! = 39.33988418719949403622", [] { return lgamma(SoftExtended(20)); },
                     Fields(false, Bias + 5, 0x9D5C0A99B1CC2750ull)},
        BitsCase{"lgamma(10001) = ln 10000! = 82108.92783681435345539", [] { return lgamma(SoftExtended(10001)); },
                     Fields(false, Bias + 16, 0xA05E76C35B52D622ull)}));

// e^x is finite up to ln((2 - 2^-64) 2^16383) = 11356.5234062941439494919...
// and not 0 down to ln 2^-16446 = -11399.4985314888605586757...: the
// numbers of SoftExtended next to these edges, 2^-50 apart, lie 1e-16 or more
// from them, far more than the functions' error.
const SoftExtended LastFiniteExp = Fields(false, Bias + 13, 0xB17217F7D1CF79ABull);
// Its exp is the smallest denormal, 2^-16445, while the next number out, with significand ending
// in ...AAA, must round to 0. The RangeEdges table checks both.
const SoftExtended LastNonZeroExp = Fields(true, Bias + 13, 0xB21DFE7F09E2BAA9ull);

// The edge cases are compared as bits, so the sign of a zero and a NaN must match too. A
// comparison is turned into 1 or 0 so that it fits the table. The cases pin the poles, domains and
// overflow of each function.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, SoftExtendedBits,
    testing::Values(
        BitsCase{"exp below overflow", [] { return exp(LastFiniteExp) < Limits::max() ? SoftExtended(1) : SoftExtended(0); }, 1},
        BitsCase{"exp overflows", [] { return exp(Fields(false, Bias + 13, 0xB17217F7D1CF79ACull)); }, Limits::infinity()},
        BitsCase{"exp gives the smallest denormal", [] { return exp(LastNonZeroExp); }, Limits::denorm_min()},
        BitsCase{"exp rounds to 0", [] { return exp(Fields(true, Bias + 13, 0xB21DFE7F09E2BAAAull)); }, 0},
        BitsCase{"exp(-inf) = 0", [] { return exp(-Limits::infinity()); }, 0},
        BitsCase{"exp(inf) = inf", [] { return exp(Limits::infinity()); }, Limits::infinity()},
        BitsCase{"exp(-0) = 1", [] { return exp(-SoftExtended(0)); }, 1},
        BitsCase{"exp(NaN)", [] { return exp(Limits::quiet_NaN()); }, Limits::quiet_NaN()},
        BitsCase{"log(1) = +0", [] { return log(SoftExtended(1)); }, 0},
        BitsCase{"log(0) = -inf", [] { return log(SoftExtended(0)); }, -Limits::infinity()},
        BitsCase{"log(-0) = -inf", [] { return log(-SoftExtended(0)); }, -Limits::infinity()},
        BitsCase{"log(-1) is NaN", [] { return log(SoftExtended(-1)); }, Limits::quiet_NaN()},
        BitsCase{"log(inf) = inf", [] { return log(Limits::infinity()); }, Limits::infinity()},
        // -16445 ln 2 = -11398.80538430830...
        BitsCase{"log of the smallest denormal", [] { return log(Limits::denorm_min()); },
                     Fields(true, Bias + 13, 0xB21B38B6AA03736Cull)},
        BitsCase{"lgamma(1) = +0", [] { return lgamma(SoftExtended(1)); }, 0},
        BitsCase{"lgamma(2) = +0", [] { return lgamma(SoftExtended(2)); }, 0},
        BitsCase{"lgamma(0) is a pole", [] { return lgamma(SoftExtended(0)); }, Limits::infinity()},
        BitsCase{"lgamma(-3) is a pole", [] { return lgamma(SoftExtended(-3)); }, Limits::infinity()},
        BitsCase{"lgamma(-0.5) is not provided", [] { return lgamma(SoftExtended(-0.5)); }, Limits::quiet_NaN()},
        BitsCase{"lgamma of the largest number overflows", [] { return lgamma(Limits::max()); }, Limits::infinity()},
        BitsCase{"log1p(-1) = -inf", [] { return log1p(SoftExtended(-1)); }, -Limits::infinity()},
        BitsCase{"log1p(-2) is NaN", [] { return log1p(SoftExtended(-2)); }, Limits::quiet_NaN()},
        BitsCase{"log1p(-0) = -0", [] { return log1p(-SoftExtended(0)); }, -SoftExtended(0)},
        BitsCase{"log1p of the smallest denormal is itself", [] { return log1p(Limits::denorm_min()); }, Limits::denorm_min()},
        BitsCase{"log1p(1) = ln 2", [] { return log1p(SoftExtended(1)); }, Fields(false, Bias - 1, 0xB17217F7D1CF79ACull)},
        BitsCase{"expm1(-0) = -0", [] { return expm1(-SoftExtended(0)); }, -SoftExtended(0)},
        BitsCase{"expm1(-100) = -1", [] { return expm1(SoftExtended(-100)); }, -1},
        BitsCase{"expm1(-inf) = -1", [] { return expm1(-Limits::infinity()); }, -1},
        BitsCase{"expm1(12000) overflows", [] { return expm1(SoftExtended(12000)); }, Limits::infinity()},
        BitsCase{"expm1 of the smallest denormal is itself", [] { return expm1(Limits::denorm_min()); }, Limits::denorm_min()},
        BitsCase{"log2(2^-16445) = -16445", [] { return log2(Limits::denorm_min()); }, -16445},
        BitsCase{"log2(2^16383) = 16383", [] { return log2(PowerOfTwo(16383)); }, 16383},
        BitsCase{"log2(1) = +0", [] { return log2(SoftExtended(1)); }, 0},
        BitsCase{"log2(0) = -inf", [] { return log2(SoftExtended(0)); }, -Limits::infinity()}));

#ifdef ABSENTIA_HAVE_QUADMATH

// Converts exactly, because a 64-bit significand fits in the 113 bits of __float128 and its
// exponent range covers this type's. Exponent field 0 is read as 1, since a denormal has the scale
// of the smallest exponent without the top bit. For example, denorm_min, with field 0 and
// significand 1, gives 1 * 2^(1 - 16383 - 63) = 2^-16445.
__float128 Quad(SoftExtended x) {
    const int32_t exponent = x.ExponentField() == 0 ? 1 : x.ExponentField();
    const __float128 magnitude = ldexpq(static_cast<__float128>(x.Significand()), exponent - Bias - 63);
    return x.Negative() ? -magnitude : magnitude;
}

// |value - reference| in units of the last place of a 64-bit significand at
// the reference, never finer than the smallest denormal.
double Ulps(SoftExtended value, __float128 reference) {
    int twos = 0;
    frexpq(reference, &twos);
    // frexpq puts reference in [2^(twos-1), 2^twos), where a 64-bit significand steps by
    // 2^(twos-64). For reference 1.5, twos is 1 and the step is 2^-63, the epsilon. Below the
    // normals the step stays at 2^-16445.
    const __float128 ulp = ldexpq(1, std::max(twos - 64, -16445));
    // The difference is taken in quadruple precision, where Quad(value) is exact, so only the
    // error of value is measured.
    return static_cast<double>(fabsq(Quad(value) - reference) / ulp);
}

// The largest error over the arguments a source gives.
struct Worst {
    double ulps = 0;
    SoftExtended argument = 0;

    void Note(SoftExtended x, double error) {
        // The strict comparison keeps the first argument that reached the largest error.
        if (error > ulps) {
            ulps = error;
            argument = x;
        }
    }
};

// Correctly rounded but for results within a millionth of an ulp of a tie.
constexpr double Bound = 0.5 + 1e-6;

// Draws arguments either linearly in a range, or with a random full significand at a chosen binary
// exponent, which spreads them over orders of magnitude.
class Arguments {
public:
    // Uniform in [low, high].
    SoftExtended Uniform(double low, double high) {
        // random_() >> 1 lies in [0, 2^63), so dividing by 2^63 gives a fraction in [0, 1) with 63
        // random bits. The division is exact, because both operands are representable and the
        // divisor is a power of two.
        const SoftExtended fraction = SoftExtended(random_() >> 1) / SoftExtended(uint64_t{1} << 63);
        // low and high are widened before the subtraction, so the span is formed in 64-bit
        // precision rather than in double.
        return SoftExtended(low) + fraction * (SoftExtended(high) - SoftExtended(low));
    }
    // A full 64-bit significand at a binary exponent in [low, high].
    SoftExtended AtExponent(int low, int high) {
        const auto twos = low + static_cast<int>(random_() % static_cast<uint64_t>(high - low + 1));
        // Setting the top bit gives a full 64-bit significand, so the last bits of each argument
        // vary too.
        return Fields(false, Bias + twos, random_() | SoftExtended::TopBit);
    }
    bool Coin() { return (random_() & 1) != 0; }

private:
    // The seed is fixed, so every run draws the same arguments and a failure repeats at the same
    // argument.
    std::mt19937_64 random_{2718};
};

TEST(SoftExtendedAccuracy, ExpIsCorrectlyRoundedOverTheWholeRange) {
    Arguments arguments;
    Worst worst;
    // The arguments come in three kinds in turn. When i % 3 == 0, |x| lies in [2^-70, 2) with
    // either sign, where e^x is near 1. When i % 3 == 1, x is uniform over the span where e^x is
    // finite and not 0. When i % 3 == 2, x is drawn the same way and then replaced by an argument
    // whose result is denormal.
    for (int i = 0; i < 60000; ++i) {
        SoftExtended x = i % 3 == 0 ? arguments.AtExponent(-70, 0) : arguments.Uniform(-11399.4, 11356.5);
        // Coin is drawn only when i % 3 == 0, because && stops early. Reordering these calls would
        // change every later argument.
        if (i % 3 == 0 && arguments.Coin()) x = -x;
        // The results among the denormals are measured in their own fixed unit.
        if (i % 3 == 2) x = arguments.Uniform(-11399.4, -11355.0);
        // Quad hands x to expq exactly, so the reference is e^x for the very argument tested, to
        // 113 bits.
        worst.Note(x, Ulps(exp(x), expq(Quad(x))));
    }
    EXPECT_LE(worst.ulps, Bound) << "at x = " << static_cast<double>(worst.argument);
}

TEST(SoftExtendedAccuracy, LogIsCorrectlyRoundedForEveryExponentAndNearOne) {
    Arguments arguments;
    Worst worst;
    for (int i = 0; i < 60000; ++i) {
        // Exponents from -16445 to 16383 reach the denormals as well as the normals. Draws below
        // the smallest normal are replaced on the next line.
        SoftExtended x = arguments.AtExponent(-16445, 16383);
        // denorm_min times a factor of at most 1e18 stays below 2^60 units of 2^-16445, so the
        // argument is a denormal with fewer significant bits.
        if (x < Limits::min()) x = Limits::denorm_min() * arguments.Uniform(1, 1e18);
        // Every even i overrides x with 1 + u * 2^-63 * s, where u is in [-0.5, 0.5] and s is a
        // full significand at exponent 0 to 62. The distance from 1 then ranges from about 2^-64
        // up to 1/2, where log x is close to 0.
        if (i % 2 == 0) x = 1 + (arguments.Uniform(-0.5, 0.5) * Limits::epsilon()) * arguments.AtExponent(0, 62);
        worst.Note(x, Ulps(log(x), logq(Quad(x))));
    }
    EXPECT_LE(worst.ulps, Bound) << "at x = " << static_cast<double>(worst.argument);
}

TEST(SoftExtendedAccuracy, LnGammaIsCorrectlyRoundedAtTheEnginesArgumentsAndBeyond) {
    Worst worst;
    // The engine takes ln G(k + 1) = ln k! for k up to 10000.
    for (int k = 3; k <= 10001; ++k) worst.Note(k, Ulps(lgamma(SoftExtended(k)), lgammaq(k)));
    Arguments arguments;
    for (int i = 0; i < 20000; ++i) {
        // AtExponent gives only positive arguments. Even i spread them from 2^-16000 to 2^16001,
        // and odd i from 2^-30 to 2^31.
        const SoftExtended x = i % 2 == 0 ? arguments.AtExponent(-16000, 16000) : arguments.AtExponent(-30, 30);
        // Near its zeros at 1 and 2 ln G is checked absolutely, below.
        if (fabs(x - 1) < 1e-9 || fabs(x - 2) < 1e-9) continue;
        worst.Note(x, Ulps(lgamma(x), lgammaq(Quad(x))));
    }
    EXPECT_LE(worst.ulps, Bound) << "at x = " << static_cast<double>(worst.argument);
}

// The engine takes log1p(-p) of a prevalence and expm1 of a multiple of it:
// arguments from the smallest to the whole range.
TEST(SoftExtendedAccuracy, Log1pExpm1AndLog2AreCorrectlyRounded) {
    Arguments arguments;
    Worst log1pWorst, expm1Worst, log2Worst;
    for (int i = 0; i < 40000; ++i) {
        // |small| lies in [2^-80, 1/2), with either sign.
        SoftExtended small = arguments.AtExponent(-80, -1);
        if (arguments.Coin()) small = -small;
        // For even i the argument is uniform in (-0.999999, 1e6), just above log1p's pole at -1.
        // For odd i it is positive, at exponents -16000 to 16000.
        const SoftExtended wide = i % 2 == 0 ? arguments.Uniform(-0.999999, 1e6) : arguments.AtExponent(-16000, 16000);
        for (const SoftExtended x : {small, wide}) {
            if (x > -1) log1pWorst.Note(x, Ulps(log1p(x), log1pq(Quad(x))));
            // Positive arguments from 11000 up are skipped, because e^x overflows past about
            // 11356.5, and expm1(12000) is checked as infinity in RangeEdges. Every negative
            // argument is kept.
            if (x.Negative() || x < 11000) expm1Worst.Note(x, Ulps(expm1(x), expm1q(Quad(x))));
        }
        const SoftExtended positive = arguments.AtExponent(-16400, 16383);
        log2Worst.Note(positive, Ulps(log2(positive), log2q(Quad(positive))));
        // -small * 100 has a magnitude below 50 and either sign, matching the multiples of a
        // prevalence that the engine passes to expm1.
        expm1Worst.Note(-small * 100, Ulps(expm1(-small * 100), expm1q(Quad(-small * 100))));
    }
    // Three separate expectations let each function report its own worst argument.
    EXPECT_LE(log1pWorst.ulps, Bound) << "log1p at x = " << static_cast<double>(log1pWorst.argument);
    EXPECT_LE(expm1Worst.ulps, Bound) << "expm1 at x = " << static_cast<double>(expm1Worst.argument);
    EXPECT_LE(log2Worst.ulps, Bound) << "log2 at x = " << static_cast<double>(log2Worst.argument);
}

TEST(SoftExtendedAccuracy, LnGammaNearItsZerosIsCloseAbsolutely) {
    for (const SoftExtended zero : {SoftExtended(1), SoftExtended(2)}) {
        // The arguments are 1 ± 2^twos and 2 ± 2^twos for twos from -63 to -30. Each is exact: 1 -
        // 2^-63 is representable because the spacing below 1 is 2^-64.
        for (int twos = -63; twos <= -30; ++twos) {
            for (const SoftExtended x : {zero + PowerOfTwo(twos), zero - PowerOfTwo(twos)}) {
                const double error = static_cast<double>(fabsq(Quad(lgamma(x)) - lgammaq(Quad(x))));
                // Here ln G is about as small as 2^twos, so the bound is an absolute 2^-90 rather
                // than a count of ulps.
                EXPECT_LT(error, std::ldexp(1.0, -90)) << static_cast<double>(x);
            }
        }
    }
}

#endif  // ABSENTIA_HAVE_QUADMATH

}  // namespace
