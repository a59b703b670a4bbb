#pragma once
// A pooled design as text and CSV: what absentia-cli pooled prints, and what
// the design explorer's "Pooled samples" tab shows, copies and exports.
// Probabilities in text to 6 decimals, in CSV as full doubles.
//
// Text: the design of the pool size asked for (its figures, or the reason
// the search found none), the pools needed by pool size when a table was
// asked for, then a note that the pool test's accuracy is taken as the same
// for every pool size.
// CSV: a header line, then one line per pool size of the table when one was
// asked for, else one line for the design: pool_size, pools, cutpoint,
// units_tested, system_sensitivity, system_specificity, type_i_error,
// type_ii_error, formula, message (the figures empty and the reason in
// message where the search found no design).

#include <string>
#include <vector>

#include "DesignWording.h"
#include "PlainText.h"
#include "PooledDesign.h"

namespace Absentia {

// "Pooled Hypergeometric Exact Probability" or "Pooled Infinite Population Probability".
std::string PooledFormulaName(PooledFormula formula);

// The accuracy the pool test is given for every pool size, and what that leaves out.
extern const char* const PoolTestAssumption;

// One design's figures, a labelled line each.
LabelledValues PooledDesignLines(const PooledFigures& design, const TargetTexts& targets);

// The headers of the table by pool size, and one row's texts under them; a
// pool size without a design shows "none" and no figures.
const std::vector<std::string>& PoolSizeHeaders();
std::vector<std::string> PoolSizeCells(const PoolSizeRow& row);

// The answer accepted (a design or a stop) as text.
std::string PooledText(const PooledRequest& request, const PooledAnswer& answer);

std::string PooledCsv(const PooledRequest& request, const PooledAnswer& answer);

}  // namespace Absentia
