#pragma once
// A search or an analysis run on the calculation core with the sums formed
// one way or the other, and what a person sees of it as text: the iteration
// lines, the stop warning or the failure, and every text of the results
// window.

#include <string>
#include <vector>

#include "AnalysisResultsWording.h"
#include "CoreRuns.h"
#include "SSResultsWording.h"
#include "TCalcState.h"

namespace AbsentiaTest {

struct Survey {
    int32_t Population;
    int32_t MaxSampleSize;
    FormulaChoice Formula;
    std::string Sens, Spec, Prev, Alpha, Beta;
};

struct Shown {
    std::vector<std::string> Lines;
    std::vector<std::string> Texts;  // the message if any, then the results window's texts
    double CumProb = 0.0;            // the sum behind them, which may differ in its last bits
};

inline std::string Describe(const Survey& s) {
    return "N=" + std::to_string(s.Population) + " formula=" + std::to_string(static_cast<int>(s.Formula)) +
           " Se=" + s.Sens + " Sp=" + s.Spec + " prev=" + s.Prev + " alpha=" + s.Alpha + " beta=" + s.Beta;
}

inline CalcSettings SettingsFor(const Survey& s, SumRoute route) {
    CalcSettings settings;
    settings.Formula = s.Formula;
    settings.MaxSampleSize = s.MaxSampleSize;
    settings.AlphaText = s.Alpha;
    settings.BetaText = s.Beta;
    settings.Sums = route;
    return WithDiseasedOf(settings, s.Prev, s.Population);
}

inline Shown Search(const Survey& s, SumRoute route) {
    const CalcSettings settings = SettingsFor(s, route);
    const TypedPercentages typed = ConvertPercentages(s.Sens, s.Spec, s.Prev);
    Shown shown;
    if (const std::string refusal = SampleSizeInputsRefusal(typed, s.Population, settings); !refusal.empty()) {
        shown.Texts.push_back(refusal);
        return shown;
    }
    const SearchRun run = RunSearchOn(AcceptedSampleSizeInputs(typed, s.Population, settings));
    shown.Lines = run.Lines;
    shown.CumProb = run.Outcome.CumProb;
    if (!run.Outcome.Message.empty()) shown.Texts.push_back(run.Outcome.Message);
    if (run.Outcome.Kind == OutcomeKind::Result) {
        const SSResultsTexts t = ComposeSSResultsTexts(run.Outcome.Result, settings, s.Population);
        for (const std::string& text : {t.LSampSize, t.LCutpoint, t.Ltype1, t.Ltype2, t.Lsens, t.LSpec,
                                        t.LTtype1, t.LTtype2, t.LTSens, t.LTSpec, t.CalcGroupBoxCaption,
                                        t.LExplanation})
            shown.Texts.push_back(text);
    }
    return shown;
}

inline std::vector<std::string> AnalysisTexts(const TCalcState& state, const CalcSettings& settings) {
    const AnalysisResultsTexts t = ComposeAnalysisResultsTexts(state, settings);
    return {t.NullValue, t.NullText, t.AltValue, t.AltText, t.CalculationMethod, t.ConcLabel};
}

inline Shown Analyse(const Survey& s, int32_t n, int32_t x, SumRoute route) {
    const CalcSettings settings = SettingsFor(s, route);
    const TypedPercentages typed = ConvertPercentages(s.Sens, s.Spec, s.Prev);
    Shown shown;
    if (const std::string refusal = AnalysisInputsRefusal(typed, s.Population, n, x, settings); !refusal.empty()) {
        shown.Texts.push_back(refusal);
        return shown;
    }
    const AnalysisInputs inputs = AcceptedAnalysisInputs(typed, s.Population, n, x, settings);
    const AnalysisOutcome outcome = AnalyseSurvey(inputs);
    shown.CumProb = outcome.CumProb;
    if (!outcome.Message.empty()) shown.Texts.push_back(outcome.Message);
    if (outcome.Kind == OutcomeKind::Result) {
        for (const std::string& text : AnalysisTexts(AnalysisState(inputs, outcome), settings))
            shown.Texts.push_back(text);
    }
    return shown;
}

}  // namespace AbsentiaTest
