#pragma once
// The survey plan reports the windows offer, as documents (SurveyPlanReport):
//
//   a search:          its inputs, the design found and its decision rule, the
//                      error levels against the targets, the operating
//                      characteristic over the explorer's default prevalences,
//                      the iteration list
//   an analysis:       its inputs (the survey's n and reactors among them) and
//                      its figures
//   the explorer:      its inputs, the chosen design and its decision rule,
//                      the error levels, the operating characteristic over
//                      the tab's prevalences, and the confidence of freedom
//                      and the region design when their tabs have figures
//
// Each curve is the one `absentia-cli curve` prints for the same inputs, and
// each design's figures those of `absentia-cli evaluate`.

#include <string>
#include <vector>

#include "AnalysisResultsWording.h"
#include "ExplorerConfidence.h"
#include "ExplorerInputs.h"
#include "ExplorerRegion.h"
#include "RecordedInputs.h"
#include "SurveyPlanReport.h"
#include "TIterationLine.h"
#include "TSSResult.h"

namespace Absentia {

SurveyPlanReport SearchPlanReport(const RecordedInputs& inputs, const std::vector<TIterationLine>& lines,
                                  const TSSResult& result, const ReportDating& dating);

SurveyPlanReport AnalysisPlanReport(const RecordedInputs& inputs, const AnalysisResultsTexts& texts,
                                    const ReportDating& dating);

// The confidence and region figures are the tabs' last ones; a part is left
// out while its tab has none (refused, or no class typed yet).
SurveyPlanReport ExplorerPlanReport(const ExplorerInputs& inputs, const ConfidenceFigures& confidence,
                                    const RegionTabFigures& region, const ReportDating& dating);

}  // namespace Absentia
