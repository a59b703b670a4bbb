#pragma once
// The inputs of a calculation as they stood when it ran, kept beside its
// results so that a printed report names what produced them, whatever the
// fields hold by the time it is printed.

#include <cstdint>
#include <optional>
#include <string>

#include "CalcSettings.h"
#include "CalculationReport.h"
#include "PlainText.h"

namespace Absentia {

// The counts of a finished survey, which only an analysis takes.
struct SurveyCounts {
    int32_t SampleSize = 0;
    int32_t Reactors = 0;
};

struct RecordedInputs {
    std::string SensText, SpecText, PrevText;  // percentages as typed
    int32_t Population = 0;
    CalcSettings Settings;                     // formula, alpha and beta as typed, limits, diseased units
    std::optional<SurveyCounts> Survey;        // set for an analysis, empty for a search
};

// One label and value a field that went into the calculation, each label
// ended by a colon, the percentages marked "%". A search lists the maximum
// sample size, an analysis the survey's counts.
LabelledValues InputLines(const RecordedInputs& inputs);

// "Inputs": one line a field that went into the calculation, each label
// padded so that the values stand in one column, the percentages marked "%".
// A search lists the maximum sample size, an analysis the survey's counts.
ReportSection InputsSection(const RecordedInputs& inputs);

}  // namespace Absentia
