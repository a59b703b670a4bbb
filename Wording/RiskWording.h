#pragma once
// A risk-based design as text and CSV: what absentia-cli risk prints, and
// what the design explorer's Risk groups tab copies, prints and exports.
// Shares, risks and probabilities in text to 6 decimals; reals in CSV as
// full doubles.
//
// The system sensitivity and type I error are those of the groups' model:
// each group diseased at its effective prevalence EPI_g = P* x AR_g
// (RiskGroups.h). They are no bound for other spreads of the disease among
// the groups, and the labels say so; the specificity holds for any free
// population.

#include <string>
#include <vector>

#include "PlainText.h"
#include "RiskDesign.h"
#include "RiskRepresentative.h"

namespace Absentia {

// Whether the groups have sizes, so that the tables show N_g and D_g.
bool FiniteGroups(const RiskAnswer& answer);

// The headers of the per-group table, and one group's texts under them;
// the sample size is blank until the answer has a design.
std::vector<std::string> RiskGroupHeaders(bool finite);
std::vector<std::string> RiskGroupCells(const RiskGroupAnswer& group, bool finite, bool designed);

// The formula of each group's reactors, each name once, in the order met:
// "Hypergeometric Exact Probability; Infinite Population Probability".
std::string RiskFormulas(const RiskRequest& request, const RiskAnswer& answer);

// The labelled figures below the group table: the total, the cut-point, the
// four error figures, whether an evaluated design meets alpha and beta, and
// the formulas; as far as the answer reaches.
LabelledValues RiskFigureLines(const RiskRequest& request, const RiskAnswer& answer);

// What the model-based figures assume, in two lines.
std::string RiskModelNote();

// The group table, the labelled figures and the note, and on a stop the
// warning.
std::string RiskText(const RiskRequest& request, const RiskAnswer& answer);

// A header line and one line per group: group, relative_risk,
// population_share, sample_share, adjusted_risk, effective_prevalence, size,
// diseased, group_sample_size, then the design's figures repeated on every
// line (sample_size, cutpoint, system_sensitivity, system_specificity,
// type_i_error, type_ii_error, meets_alpha, meets_beta, formula), so that one
// table holds the whole design. Empty fields where the answer has none.
std::string RiskCsv(const RiskRequest& request, const RiskAnswer& answer);

// The representative design beside the risk-based one: its total and
// cut-point (or why there is none), and the tests the risk-based design
// saves, as a number and a percentage of the representative total:
// "185 (55.7 %)".
LabelledValues RiskComparisonLines(const RiskAnswer& answer, const RepresentativeDesign& representative);

}  // namespace Absentia
