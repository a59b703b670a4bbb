#pragma once
// BinomProb(x, n, P, Se, Sp) for x = 0, 1, 2, ... in turn, to the last bit,
// for a sum that must be the term-by-term one. Above the log-factorial table
// BinomProb forms ln C(n, x) by loops,
//
//   ln C(n, x) = (((0 + ln n) + ln(n - 1)) + ... + ln(n - x + 1)) - ln 1 - ln 2 - ... - ln x,
//
// paying 2x logarithms for term x. The series keeps the logarithms it has
// taken and the falling part, whose partial sums are those of term x - 1, and
// makes exactly the same additions in the same order: x subtractions and no
// logarithm per term. Within the table it calls BinomProb itself.

#include <cstdint>
#include <vector>

#include "SurveyStats.h"

namespace SurveyStats {

class BinomProbSeries {
public:
    BinomProbSeries(int32_t n, double P, double Se, double Sp);

    // The next term, raising what BinomProb raises for it.
    Extended Next();

private:
    Extended ByCachedLogs(int64_t x);
    Extended LnCombinOf(int64_t x) const;

    int32_t n_;
    double P_, Se_, Sp_;
    int64_t x_ = 0;
    bool byCachedLogs_;
    bool logsOfAPTaken_ = false;
    Extended lnAP_ = 0;
    Extended lnNotAP_ = 0;
    Extended falling_ = 0;           // ln n + ... + ln(n - x + 1), as LnCombin adds them
    std::vector<Extended> lnOf_{0};  // lnOf_[i] = ln i; index 0 unused
};

}  // namespace SurveyStats
