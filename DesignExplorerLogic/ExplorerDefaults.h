#pragma once
// What the explorer shows when it opens: the found design, or a default one,
// and ranges around it.
//
//   design:       the one found; else n = min(N, 100) with the smallest c whose
//                 herd-level specificity is at least 1 - beta (0 when the
//                 specificity or beta is refused)
//   sample sizes: n/2 to 3n/2, stopping at the population and at
//                 InputLimits::MaxSampleSize
//   cut-points:   0 to 2c (at least 0 to 2)
//   their steps:  1, 2, 5, 10, 20, 50, ...: the smallest step of the sample
//                 sizes whose table takes at most DefaultTableWork (as
//                 TableRefusal counts it) and MaxRangeRows designs,
//                 the cut-points in steps of 1; when no
//                 step that leaves 11 sample sizes or more does, the
//                 cut-points in the next larger step, and so on. The steps
//                 run through n and c, which stay in the table. A table's
//                 work follows its largest cut-point, which the thinning
//                 keeps until c stands alone: thinning bounds the designs,
//                 and c alone is the least work (the coarsest of all, even
//                 when still above the bound).
//   prevalences:  0 to 3 times the design prevalence p (at most 100), in steps
//                 of p / 50, so that p is a point; 0 to 10 by 0.1 when the
//                 prevalence is refused

#include <string>

#include "ExplorerInputs.h"
#include "Extended.h"

namespace Absentia {

// About half a second of the costliest formula.
inline constexpr SurveyStats::Extended DefaultTableWork = SurveyStats::Extended{5e7};

ExplorerDesign DefaultDesign(const ExplorerTest& test);

struct DesignRangeTexts {
    std::string Samples, Cutpoints;  // FROM:TO:STEP
};
DesignRangeTexts DefaultDesignRanges(const ExplorerTest& test, const ExplorerDesign& design);
std::string DefaultPrevalenceRange(const ExplorerTest& test);

// The seed's test and design, the default ranges, nothing compared.
ExplorerInputs OpeningInputs(const ExplorerSeed& seed);

}  // namespace Absentia
