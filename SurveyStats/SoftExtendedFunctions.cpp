// exp, log, lgamma, expm1, log1p and log2 of SoftExtended, each evaluated in WideFloat (128-bit
// significand) and rounded once:
//
//   e^x       x = n ln2/64 + r, n = 64k + j, |r| <= ln2/128:
//             e^x = 2^k * 2^(j/64) * (1 + r + r^2/2 + r^3/6 + r^4 S(r)),  S(r) = sum_{i<8} r^i/(i+4)!
//   ln x      x = 2^e m, m in [0.75, 1.5), c = a/1024 close to 1/m, u = m c - 1 (exact, |u| <= 2^-7):
//             ln x = e ln2 - ln c + u (1 - u/2 + u^2/3 - u^3/4 + u^4 T(u)),  T(u) = sum_{i<12} (-u)^i/(i+5)
//   ln G(x)   z = x + s >= 16:  ln G(x) = (z - 1/2) ln z - z + ln sqrt(2 pi)
//                                        + sum_{k<=14} B_2k / (2k (2k-1) z^(2k-1)) - ln(x (x+1) ... (x+s-1))
//
// S and T, whose share of the sum is below 2^-28, are summed in 63-bit fixed
// point. Each result is within about 2^-86 of its value before its rounding,
// ln G within 2^-96 absolute (Stirling's series). Every constant is computed
// here from integers once, on first use: ln 2 = 2 atanh(1/3),
// ln c = 2 atanh((a - 1024)/(a + 1024)), pi = 16 atan(1/5) - 4 atan(1/239),
// 2^(j/64) from a long series.
//
// expm1 and log1p take the same series without their leading 1 near 0, so
// that a small result keeps its relative precision.

#include <array>
#include <cmath>
#include <utility>

#include "SoftExtended.h"
#include "WideFloat.h"

namespace SurveyStats {

namespace {

template <size_t Count>
WideFloat Horner(const std::array<WideFloat, Count>& coefficients, WideFloat x) {
    WideFloat sum = coefficients[Count - 1];
    for (size_t i = Count - 1; i-- > 0;) sum = sum * x + coefficients[i];
    return sum;
}

// sum of coefficients[i] x^i in 63-bit fixed point, |x| < 1.
template <size_t Count>
int64_t FixedHorner(const std::array<int64_t, Count>& coefficients, int64_t x) {
    int64_t sum = coefficients[Count - 1];
    for (size_t i = Count - 1; i-- > 0;) sum = coefficients[i] + static_cast<int64_t>((Int128{sum} * x) >> 63);
    return sum;
}

// s (1 +- s^2/3 + s^4/5 +- ...) over `terms` terms: atanh s, or atan s when alternating.
WideFloat OddSeries(WideFloat s, int terms, bool alternating) {
    const WideFloat square = s * s;
    WideFloat sum{};
    for (int i = terms - 1; i >= 0; --i) {
        const WideFloat coefficient = WideFloat::Ratio(alternating && i % 2 != 0 ? -1 : 1, 2 * i + 1);
        sum = sum * square + coefficient;
    }
    return s * sum;
}

// ln(a / b) for positive integers a and b: 2 atanh((a - b)/(a + b)).
WideFloat LnOfRatio(int64_t a, int64_t b, int terms) {
    return OddSeries(WideFloat::Ratio(a - b, static_cast<uint64_t>(a + b)), terms, false).Scaled(1);
}

// The intervals of m in [0.75, 1.5) by its leading bits: 128 m in 96..191.
constexpr int FirstInterval = 96;
constexpr int Intervals = 96;

// c = a / 1024 near 1 / m in the interval [i/128, (i+1)/128), so that m c is
// within 2^-7 of 1; exactly 1 on both sides of m = 1, so that ln x keeps its
// relative precision there.
int64_t ReciprocalNumerator(int interval) {
    if (interval == 127 || interval == 128) return 1024;
    return (2 * 262144 + (2 * interval + 1)) / (2 * (2 * interval + 1));  // 262144 / (2i + 1), rounded
}

struct Tables {
    WideFloat ln2;
    WideFloat lnSqrtTwoPi;
    WideFloat third, sixth;
    std::array<int64_t, 8> expTail;     // 1 / (i + 4)!, 63-bit fixed point
    std::array<int64_t, 12> log1pTail;  // 1 / (i + 5), 63-bit fixed point
    std::array<WideFloat, 64> twoToJOver64;
    std::array<WideFloat, Intervals> reciprocal;
    std::array<WideFloat, Intervals> lnReciprocal;
    std::array<WideFloat, 14> stirling;  // B_2k / (2k (2k - 1))

    Tables();
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

// e^r - 1 for |r| <= 0.0055, with the relative precision of r.
WideFloat ExpNearZeroLessOne(const Tables& t, WideFloat r) {
    const WideFloat r2 = r * r;
    const WideFloat tail = WideFloat::OfFixed63(FixedHorner(t.expTail, r.ToFixed63()));
    return r + r2.Scaled(-1) + r2 * r * t.sixth + r2 * r2 * tail;
}

// e^r for |r| <= 0.0055.
WideFloat ExpNearZero(const Tables& t, WideFloat r) { return WideFloat::One() + ExpNearZeroLessOne(t, r); }

// ln(1 + u) for |u| <= 2^-7.
WideFloat Log1pNearZero(const Tables& t, WideFloat u) {
    const WideFloat u2 = u * u;
    const WideFloat tail = WideFloat::OfFixed63(FixedHorner(t.log1pTail, (-u).ToFixed63()));
    return u * (WideFloat::One() - u.Scaled(-1) + u2 * t.third - (u2 * u).Scaled(-2) + u2 * u2 * tail);
}

WideFloat WideLog(const Tables& t, WideFloat x) {
    // m at or above 1.5 is halved into [0.75, 1).
    const bool halved = (x.significand >> 126) == 3;
    const int32_t e = x.exponent + (halved ? 1 : 0);
    const auto interval = static_cast<int>(halved ? x.significand >> 121 : x.significand >> 120);
    const WideFloat m{x.significand, halved ? -1 : 0, false};
    const size_t i = static_cast<size_t>(interval - FirstInterval);
    const WideFloat u = m * t.reciprocal[i] - WideFloat::One();
    return (WideFloat::OfInteger(e) * t.ln2 - t.lnReciprocal[i]) + Log1pNearZero(t, u);
}

// 1 / z for z > 0: Newton's y (2 - m y) on the significand m in [1, 2), from a double.
WideFloat Reciprocal(WideFloat z) {
    const WideFloat m{z.significand, 0, false};
    const double start = 1.0 / std::ldexp(static_cast<double>(static_cast<uint64_t>(z.significand >> 64)), -63);
    WideFloat y = WideFloat::Of(SoftExtended(start));
    const WideFloat two = WideFloat::One().Scaled(1);
    for (int i = 0; i < 3; ++i) y = y * (two - m * y);
    return y.Scaled(-z.exponent);
}

WideFloat WideLogGamma(const Tables& t, WideFloat z) {
    // Up to 16 by ln G(z) = ln G(z + 1) - ln z, the factors kept as one product.
    WideFloat product = WideFloat::One();
    bool shifted = false;
    while (z.exponent < 4) {
        product = product * z;
        z = z + WideFloat::One();
        shifted = true;
    }
    const WideFloat inverse = Reciprocal(z);
    const WideFloat series = inverse * Horner(t.stirling, inverse * inverse);
    WideFloat result = (z - WideFloat::One().Scaled(-1)) * WideLog(t, z) - z + t.lnSqrtTwoPi + series;
    if (shifted) result = result - WideLog(t, product);
    return result;
}

Tables::Tables() {
    std::array<WideFloat, 31> longExpTaylor;  // for 2^(j/64), |r| up to ln 2
    longExpTaylor[0] = WideFloat::One();
    for (size_t i = 1; i < longExpTaylor.size(); ++i) longExpTaylor[i] = longExpTaylor[i - 1].DividedBy(i);
    third = WideFloat::Ratio(1, 3);
    sixth = WideFloat::Ratio(1, 6);
    for (size_t i = 0; i < expTail.size(); ++i) expTail[i] = longExpTaylor[i + 4].ToFixed63();
    for (size_t i = 0; i < log1pTail.size(); ++i) log1pTail[i] = WideFloat::Ratio(1, i + 5).ToFixed63();

    ln2 = LnOfRatio(2, 1, 45);
    for (size_t j = 0; j < twoToJOver64.size(); ++j)
        twoToJOver64[j] = Horner(longExpTaylor, WideFloat::OfInteger(static_cast<int64_t>(j)) * ln2.Scaled(-6));

    for (int i = 0; i < Intervals; ++i) {
        const int64_t a = ReciprocalNumerator(FirstInterval + i);
        reciprocal[i] = WideFloat::Ratio(a, 1024);
        lnReciprocal[i] = LnOfRatio(a, 1024, 30);
    }

    // B_2k / (2k (2k - 1)), k = 1..14.
    constexpr std::array<std::pair<int64_t, uint64_t>, 14> bernoulli = {{{1, 12},
                                                                        {-1, 360},
                                                                        {1, 1260},
                                                                        {-1, 1680},
                                                                        {1, 1188},
                                                                        {-691, 360360},
                                                                        {1, 156},
                                                                        {-3617, 122400},
                                                                        {43867, 244188},
                                                                        {-174611, 125400},
                                                                        {77683, 5796},
                                                                        {-236364091, 1506960},
                                                                        {657931, 300},
                                                                        {-3392780147, 93960}}};
    for (size_t k = 0; k < stirling.size(); ++k) stirling[k] = WideFloat::Ratio(bernoulli[k].first, bernoulli[k].second);

    const WideFloat pi = OddSeries(WideFloat::Ratio(1, 5), 30, true).Scaled(4) -
                         OddSeries(WideFloat::Ratio(1, 239), 30, true).Scaled(2);
    lnSqrtTwoPi = (ln2 + WideLog(*this, pi)).Scaled(-1);
}

// e^x for finite x in [-11500, 11400].
WideFloat WideExp(const Tables& t, SoftExtended x) {
    // n = x 64/ln 2 to the nearest integer; a double's error leaves |r| within 0.0055.
    const auto n = static_cast<int64_t>(std::nearbyint(static_cast<double>(x) * 92.332482616893656));
    const WideFloat r = WideFloat::Of(x) - WideFloat::OfInteger(n) * t.ln2.Scaled(-6);
    WideFloat y = t.twoToJOver64[static_cast<size_t>(n & 63)] * ExpNearZero(t, r);
    y.exponent += static_cast<int32_t>(n >> 6);
    return y;
}

}  // namespace

SoftExtended SoftExtended::Exp(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    // Far beyond the largest number and below half the smallest denormal;
    // the bounds keep n small.
    if (x > 11400) return Infinity();
    if (x < -11500) return SoftExtended();
    return WideExp(TheTables(), x).Rounded();
}

SoftExtended SoftExtended::Expm1(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    if (x.IsZero()) return x;  // keeps the sign of 0
    if (x > 11400) return Infinity();
    // e^x is below 2^-100 of 1 there.
    if (x < -80) return -1;
    const Tables& t = TheTables();
    // Near 0 without the 1, whose cancellation would cost the small result
    // its relative precision; elsewhere |e^x - 1| >= 0.0054 and the
    // subtraction loses nothing that counts.
    if (fabs(x) <= SoftExtended::FromDecimal(55, -4)) return ExpNearZeroLessOne(t, WideFloat::Of(x)).Rounded();
    return (WideExp(t, x) - WideFloat::One()).Rounded();
}

SoftExtended SoftExtended::Log1p(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    if (x.IsZero()) return x;
    if (x == -1) return Infinity(true);
    if (x < -1) return DefaultNaN();
    if (x.ExponentField() == MaxExponent) return x;
    const Tables& t = TheTables();
    // ln(1 + u) with u itself near 0; beyond, 1 + x is exact in 128 bits
    // (x >= 2^-8 keeps its 64 bits within them) or cut where it no longer counts.
    if (fabs(x) <= SoftExtended(0x1p-8)) return Log1pNearZero(t, WideFloat::Of(x)).Rounded();
    return WideLog(t, WideFloat::One() + WideFloat::Of(x)).Rounded();
}

SoftExtended SoftExtended::Log(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    if (x.IsZero()) return Infinity(true);
    if (x.Negative()) return DefaultNaN();
    if (x.ExponentField() == MaxExponent) return x;
    return WideLog(TheTables(), WideFloat::Of(x)).Rounded();
}

SoftExtended SoftExtended::Log2(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    if (x.IsZero()) return Infinity(true);
    if (x.Negative()) return DefaultNaN();
    if (x.ExponentField() == MaxExponent) return x;
    const Tables& t = TheTables();
    // ln x / ln 2: a power of two comes out within 2^-110 of its integer, so exact.
    return (WideLog(t, WideFloat::Of(x)) * Reciprocal(t.ln2)).Rounded();
}

SoftExtended SoftExtended::LogGamma(SoftExtended x) {
    if (x.IsNaN()) return x.Quietened();
    if (x.ExponentField() == MaxExponent) return Infinity();
    if (x <= 0) {
        // Zero and the negative integers are poles. Other negative arguments
        // are not provided (the engine takes log-gamma of counts plus one).
        return Floor(x) == x ? Infinity() : DefaultNaN();
    }
    if (x == 1 || x == 2) return SoftExtended();
    return WideLogGamma(TheTables(), WideFloat::Of(x)).Rounded();
}

}  // namespace SurveyStats
