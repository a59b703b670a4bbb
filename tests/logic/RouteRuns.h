#pragma once
// A search or an analysis run through the Calculate handlers with the sums
// formed one way or the other, and what a person sees of it as text: the
// iteration lines, the messages and every text of the results window.

#include <string>
#include <vector>

#include "AnalysisResultsWording.h"
#include "FakeMainForm.h"
#include "SSResultsWording.h"
#include "SampleSizeSearch.h"
#include "SurveyAnalysis.h"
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
    std::vector<std::string> Texts;  // the messages, then the results window's texts
    double CumProb = 0.0;            // the sum behind them, which may differ in its last bits
};

inline std::string Describe(const Survey& s) {
    return "N=" + std::to_string(s.Population) + " formula=" + std::to_string(static_cast<int>(s.Formula)) +
           " Se=" + s.Sens + " Sp=" + s.Spec + " prev=" + s.Prev + " alpha=" + s.Alpha + " beta=" + s.Beta;
}

inline FakeMainForm FormFor(const Survey& s) {
    FakeMainForm form;
    form.Formula = s.Formula;
    form.Spins[SpinField::MaxSSSpinEdit] = s.MaxSampleSize;
    form.Edits[EditField::TypeILevelEdit] = s.Alpha;
    form.Edits[EditField::TypeIILevelEdit] = s.Beta;
    return form;
}

inline std::vector<std::string> MessagesOf(const FakeMainForm& form) {
    std::vector<std::string> texts;
    for (const ShownMessage& m : form.Messages) texts.push_back(m.Text + " | " + m.Detail);
    return texts;
}

inline Shown Search(const Survey& s, SumRoute route) {
    FakeMainForm form = FormFor(s);
    form.FillSampleSizeTab(s.Sens, s.Spec, s.Prev, s.Population);
    TCalcState state;
    CalcButtonClick(form, state, /*askLongCalc=*/false, route);
    Shown shown{form.Lines, MessagesOf(form), state.CumProb};
    if (form.Stored) {
        const SSResultsTexts t = ComposeSSResultsTexts(*form.Stored, ReadCalcSettings(form), state.PopSize);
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
    FakeMainForm form = FormFor(s);
    form.FillAnalysisTab(s.Sens, s.Spec, s.Prev, s.Population, n, x);
    TCalcState state;
    AnalyseCalcButtonClick(form, state, route);
    Shown shown{{}, MessagesOf(form), state.CumProb};
    if (form.AnalysisPresentations == 1) {
        for (const std::string& text : AnalysisTexts(state, ReadCalcSettings(form))) shown.Texts.push_back(text);
    }
    return shown;
}

}  // namespace AbsentiaTest
