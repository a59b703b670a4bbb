#pragma once
// The operating characteristics of designs over a range of true prevalences,
// from the inputs as typed: what `absentia-cli curve` prints for one design,
// and the curves the design explorer plots for several.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CalcSettings.h"
#include "InputChecks.h"
#include "OperatingCharacteristic.h"
#include "SampleDesign.h"

namespace Absentia {

struct CurveRequest {
    TypedPercentages Typed;  // sensitivity and specificity; a curve has no design prevalence
    CalcSettings Settings;   // formula and threshold
    int32_t Population = 0;
    std::vector<SampleDesign> Designs;
    std::string PrevalenceRange;  // FROM:TO[:STEP], in percent
    // Below the threshold the probability is defined at whole numbers of
    // diseased units only; asked, a finite-population formula takes its
    // prevalences there (WholeUnitPrevalences) in place of those typed.
    bool AtWholeDiseasedUnits = false;
};

struct DesignCurve {
    SampleDesign Design;
    std::vector<OperatingPoint> Points;  // prevalence in percent
};

struct CurveAnswer {
    std::string Refusal;  // empty when Curves holds the answer
    std::vector<DesignCurve> Curves;  // one per design, in their order
};

// Refused in this order: the test and settings (CurveInputsRefusal), the
// prevalences, each design (DesignRefusal), then the work. A design other
// than the first is named in its refusal: "Compared design n = 120, c = 5:
// ...". The designs of one sample size share their sums, and the work of all
// the curves together is bounded as one curve's is; the design that takes it
// beyond the bound is named. An engine error ends the curves at the first
// design, in order, that it ends alone, as a refusal. `stop`, when given, is
// asked before each prevalence: once it answers true the curves end with
// neither points nor a refusal.
CurveAnswer CalculateCurves(const CurveRequest& request, const std::function<bool()>& stop = {});

// The refusal CalculateCurves gives before it computes: empty when it computes.
std::string CurveRequestRefusal(const CurveRequest& request);

}  // namespace Absentia
