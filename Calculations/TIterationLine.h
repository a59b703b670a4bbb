#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Absentia {

// One line of the sample-size search's iteration list.
struct TIterationLine {
    int32_t Iteration = 0;     // k, from 1
    int32_t SampleSize = 0;    // n
    int32_t Cutpoint = 0;      // c
    double Probability = 0.0;  // the type I error sum T of the candidate

    // k in 3 characters, n in 7, c in 7, T in 12 with 6 decimals; no separators.
    std::string Text() const;
};

// The header label above the list.
inline constexpr const char* IterationListHeader =
    "Iteration       n     Cutpoint      Probability";

// The header and one line a candidate, each ended by a line break: the list
// as it is copied and as absentia-cli prints it.
std::string IterationListText(const std::vector<TIterationLine>& lines);

// The header "iteration,n,cutpoint,probability" and one row a candidate, the
// probability with 17 significant digits: the list as it is saved as CSV,
// from which a reader gets back every sum exactly.
std::string IterationListCsv(const std::vector<TIterationLine>& lines);

}  // namespace Absentia
