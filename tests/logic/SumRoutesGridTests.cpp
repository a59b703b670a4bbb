// The whole search and the whole analysis with the sums formed in one pass
// and term by term, over a grid of surveys: every iteration line, every text
// of the two results windows, every message the same. Decisions and printed
// figures depend on the sums only through comparisons and roundings, so this
// is where a last-bit difference between the two routes would show.
//
// The term-by-term side costs about min(n, D) x c^2 / 2 exponentials a sum
// for the exact formula, so the finite populations here stay small; large
// ones are covered by the near-tie cases.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NumberHelpers.h"
#include "RouteRuns.h"

namespace AbsentiaTest {
namespace {

// Reactor counts worth analysing in a sample of n: none, about as many as a
// diseased and as a disease-free population would show, and one more each.
std::vector<int32_t> ReactorCounts(const Survey& s, int32_t n) {
    const double se = NumberHelpers::ConvertReal(s.Sens).Value / 100;
    const double sp = NumberHelpers::ConvertReal(s.Spec).Value / 100;
    const double prev = NumberHelpers::ConvertReal(s.Prev).Value / 100;
    const auto expected = [&](double ap) { return static_cast<int32_t>(std::lround(n * ap)); };
    const int32_t diseased = expected(prev * se + (1 - prev) * (1 - sp));
    const int32_t free = expected(1 - sp);
    std::vector<int32_t> counts{0};
    for (const int32_t x : {diseased, diseased + 1, free, free + 1}) {
        if (x > 0 && x <= n && x != counts.back()) counts.push_back(x);
    }
    return counts;
}

struct Population {
    int32_t Size;
    int32_t MaxSampleSize;
    std::vector<FormulaChoice> Formulas;
    std::vector<int32_t> AnalysedSamples;
};

TEST(SumRoutes, SearchesAndAnalysesShowTheSameOverAGrid) {
    const std::vector<FormulaChoice> all = {FormulaChoice::ModHyperExact, FormulaChoice::ModBinomApprox,
                                            FormulaChoice::SimpleBinomial};
    const std::vector<Population> populations = {
        {12, 3200, all, {6, 12}},
        {45, 3200, all, {20}},
        {160, 3200, all, {60}},
        // At or above the threshold: the simple binomial whatever the option;
        // samples beyond the log-factorial table once the search doubles past it.
        {100000, 3200, {FormulaChoice::ModHyperExact}, {400}},
        {1000000, 12800, {FormulaChoice::ModHyperExact}, {12000}},
    };
    const std::vector<std::string> sensitivities = {"50", "75", "90", "99", "100"};
    const std::vector<std::string> specificities = {"50", "80", "95", "99.5", "100"};
    const std::vector<std::string> prevalences = {"0.5", "2", "10", "50"};
    const std::vector<std::pair<std::string, std::string>> levels = {
        {"0.05", "0.05"}, {"0.01", "0.2"}, {"0.2", "0.01"}, {"0.1", "0.1"}};

    int searches = 0, analyses = 0, sumsThatDiffer = 0;
    for (const Population& population : populations) {
        for (const FormulaChoice formula : population.Formulas) {
            for (const std::string& sens : sensitivities) {
                for (const std::string& spec : specificities) {
                    for (const std::string& prev : prevalences) {
                        for (const auto& [alpha, beta] : levels) {
                            const Survey s{population.Size, population.MaxSampleSize, formula, sens, spec, prev,
                                           alpha, beta};
                            SCOPED_TRACE(Describe(s));
                            const Shown onePass = Search(s, SumRoute::OnePass);
                            const Shown termByTerm = Search(s, SumRoute::TermByTerm);
                            ASSERT_EQ(onePass.Lines, termByTerm.Lines);
                            ASSERT_EQ(onePass.Texts, termByTerm.Texts);
                            sumsThatDiffer += onePass.CumProb != termByTerm.CumProb;
                            ++searches;
                            for (const int32_t n : population.AnalysedSamples) {
                                for (const int32_t x : ReactorCounts(s, n)) {
                                    SCOPED_TRACE(testing::Message() << "n=" << n << " x=" << x);
                                    const Shown a = Analyse(s, n, x, SumRoute::OnePass);
                                    const Shown b = Analyse(s, n, x, SumRoute::TermByTerm);
                                    ASSERT_EQ(a.Texts, b.Texts);
                                    sumsThatDiffer += a.CumProb != b.CumProb;
                                    ++analyses;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // The grid holds sums whose last bits the two routes form differently.
    EXPECT_GT(sumsThatDiffer, 0) << searches << " searches, " << analyses << " analyses";
}

}  // namespace
}  // namespace AbsentiaTest
