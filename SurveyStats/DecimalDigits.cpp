#include "DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace SurveyStats {

namespace {

// Multi-word integers, the lowest word first: in base 10^9 to be written in
// decimal at once, in base 2^32 to be cut at a binary place.
using Words = std::vector<uint32_t>;

constexpr uint64_t DecimalBase = 1000000000;  // nine digits a word
constexpr int DecimalWordDigits = 9;
constexpr uint64_t BinaryBase = uint64_t{1} << 32;

// words *= factor in the given base; every factor here keeps a word's
// product and its carry below 2^64. The base is a constant, so that the
// compiler divides by it without a division.
template <uint64_t base>
void Multiply(Words& words, uint64_t factor) {
    uint64_t carry = 0;
    for (uint32_t& word : words) {
        const uint64_t product = word * factor + carry;
        word = static_cast<uint32_t>(product % base);
        carry = product / base;
    }
    for (; carry != 0; carry /= base) words.push_back(static_cast<uint32_t>(carry % base));
}

constexpr uint64_t PowerOfFive(int exponent) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 5;
    return power;
}

// words *= 5^exponent, in steps of 5^13, the largest below 2^32.
template <uint64_t base>
void MultiplyByPowerOfFive(Words& words, int exponent) {
    for (; exponent > 0; exponent -= 13) Multiply<base>(words, PowerOfFive(std::min(exponent, 13)));
}

template <uint64_t base>
Words WordsOf(uint64_t value) {
    Words words;
    for (; value != 0; value /= base) words.push_back(static_cast<uint32_t>(value % base));
    return words;
}

std::string DecimalText(const Words& decimalWords) {
    if (decimalWords.empty()) return {};
    std::string digits = std::to_string(decimalWords.back());
    for (std::size_t i = decimalWords.size() - 1; i-- > 0;) {
        const std::string word = std::to_string(decimalWords[i]);
        digits.append(static_cast<std::size_t>(DecimalWordDigits) - word.size(), '0');
        digits += word;
    }
    return digits;
}

// Base 2^32 to base 10^9, by repeated division: quadratic, but only the
// few hundred bits of a cut expansion come here.
Words DecimalWordsOf(Words binary) {
    Words decimal;
    while (!binary.empty()) {
        uint64_t remainder = 0;
        for (std::size_t i = binary.size(); i-- > 0;) {
            const uint64_t current = (remainder << 32) | binary[i];
            binary[i] = static_cast<uint32_t>(current / DecimalBase);
            remainder = current % DecimalBase;
        }
        decimal.push_back(static_cast<uint32_t>(remainder));
        while (!binary.empty() && binary.back() == 0) binary.pop_back();
    }
    return decimal;
}

// words / 2^shift, truncated; returns whether the bits shifted out were not all zero.
bool ShiftRight(Words& words, int shift) {
    const auto whole = static_cast<std::size_t>(shift / 32);
    const int part = shift % 32;
    bool dropped = std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min(whole, words.size())),
                               [](uint32_t word) { return word != 0; });
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min(whole, words.size())));
    if (part != 0 && !words.empty()) {
        dropped = dropped || (words[0] & ((uint32_t{1} << part) - 1)) != 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const uint32_t above = i + 1 < words.size() ? words[i + 1] : 0;
            words[i] = (words[i] >> part) | (above << (32 - part));
        }
    }
    while (!words.empty() && words.back() == 0) words.pop_back();
    return dropped;
}

// Every digit: an integer's, or significand x 5^-twos counted in units of 10^twos.
DecimalDigits AllDigits(uint64_t significand, int twos) {
    Words words = WordsOf<DecimalBase>(significand);
    // The largest power of two below 2^64 / 10^9.
    for (int left = twos; left > 0; left -= 32) Multiply<DecimalBase>(words, uint64_t{1} << std::min(left, 32));
    MultiplyByPowerOfFive<DecimalBase>(words, -twos);
    std::string digits = DecimalText(words);
    const int point = static_cast<int>(digits.size()) + std::min(twos, 0);
    return {std::move(digits), point, false};
}

}  // namespace

DecimalDigits DigitsOf(uint64_t significand, int twos, int places) {
    if (significand == 0) return {};
    // An integer, or every place of the expansion asked for: all of it.
    if (twos >= 0 || places < 0 || places >= -twos) return AllDigits(significand, twos);
    // floor(significand x 10^places / 2^-twos) = floor(significand x 5^places / 2^(-twos - places)).
    Words words = WordsOf<BinaryBase>(significand);
    MultiplyByPowerOfFive<BinaryBase>(words, places);
    const bool beyond = ShiftRight(words, -twos - places);
    std::string digits = DecimalText(DecimalWordsOf(std::move(words)));
    const int point = static_cast<int>(digits.size()) - places;
    return {std::move(digits), point, beyond};
}

DecimalDigits Rounded(DecimalDigits number, int kept) {
    // Zero stays zero; a number whose digits all lie beyond the places
    // asked for is below a tenth of the last place kept.
    if (number.Digits.empty()) return {};
    const int size = static_cast<int>(number.Digits.size());
    if (kept >= size) {
        number.Digits.append(static_cast<std::size_t>(kept - size), '0');
        return number;
    }
    // Below 10^(Point - 1) the dropped part is under half a unit of the place kept.
    if (kept < 0) return {};
    const auto cut = static_cast<std::size_t>(kept);
    const char first = number.Digits[cut];
    const bool restNotZero = number.Beyond || number.Digits.find_first_not_of('0', cut + 1) != std::string::npos;
    const bool lastOdd = kept > 0 && (number.Digits[cut - 1] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (restNotZero || lastOdd));
    number.Digits.resize(cut);
    number.Beyond = false;
    if (!up) return number.Digits.empty() ? DecimalDigits{} : number;
    std::size_t i = cut;
    for (; i > 0 && number.Digits[i - 1] == '9'; --i) number.Digits[i - 1] = '0';
    if (i > 0) {
        ++number.Digits[i - 1];
    } else {
        number.Digits.insert(0, 1, '1');
        ++number.Point;
    }
    return number;
}

int DecimalExponentAtMost(uint64_t significand, int twos) {
    // value >= 2^lowest, so log10(value) >= lowest x log10(2); one less for
    // the product's rounding.
    const int lowest = twos + 63 - std::countl_zero(significand);
    return static_cast<int>(std::floor(lowest * 0.30102999566398120)) - 1;
}

}  // namespace SurveyStats
