#pragma once
// A survey as it is typed in the window or given to absentia-cli, and the
// refusals a design table of it meets before any work starts, so that a
// benchmark runs only inputs the program accepts.

#include <cstdint>
#include <string>

#include "DesignInputChecks.h"

namespace BenchCases {

struct TypedSurvey {
    const char* Sens;
    const char* Spec;
    const char* Prev;
    int32_t Pop;
    int32_t Diseased;
    Absentia::FormulaChoice Formula;
    int32_t Threshold;
};

inline Absentia::CalcSettings SettingsOf(const TypedSurvey& s) {
    Absentia::CalcSettings settings;
    settings.Formula = s.Formula;
    settings.InfPopThreshold = s.Threshold;
    settings.D = s.Diseased;
    return settings;
}

// As absentia-cli table refuses it: the survey, then the table's ranges.
inline std::string TableInputsRefusal(const TypedSurvey& s, const Absentia::CountRange& samples,
                                      const Absentia::CountRange& cutpoints) {
    const Absentia::CalcSettings settings = SettingsOf(s);
    const Absentia::TypedPercentages typed = Absentia::ConvertPercentages(s.Sens, s.Spec, s.Prev);
    if (std::string refusal = Absentia::DesignInputsRefusal(typed, settings, s.Pop); !refusal.empty())
        return refusal;
    return Absentia::TableRefusal(s.Pop, Absentia::Proportion(typed.Sens), Absentia::Proportion(typed.Spec),
                                  settings, samples, cutpoints);
}

}  // namespace BenchCases
