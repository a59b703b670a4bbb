// Drives the search and the analysis sums of the calculation logic for the
// benchmarks, through a window that only counts lines.

#include "SearchCases.h"

#include "CalcSettings.h"
#include "IMainFormOperations.h"
#include "ReactorSums.h"
#include "SearchSampleSize.h"
#include "TCalcState.h"

namespace Absentia {

namespace {

class CountingForm : public IMainFormOperations {
public:
    std::string EditText(EditField) const override { return ""; }
    int32_t SpinValue(SpinField) const override { return 0; }
    FormulaChoice SelectedFormula() const override { return FormulaChoice::ModHyperExact; }
    void ClearIterationList() override {}
    void AppendIterationLine(const TIterationLine&) override { ++lines; }
    bool ShowMessage(MessageKind, const std::string&, MessageButtons, const std::string&) override {
        return true;
    }
    void StoreSSResult(const TSSResult& r) override { result = r; }
    TSSResult SSResult() const override { return result; }
    void PresentSSResults() override {}
    void PresentAnalysisResults() override {}
    void FocusSensitivity() override {}

    int32_t lines = 0;
    TSSResult result;
};

CalcSettings SettingsOf(const BenchCases::Survey& s, SumRoute route) {
    CalcSettings settings;
    settings.Sums = route;
    settings.Formula = s.Formula;
    settings.MaxSampleSize = s.MaxSampleSize;
    settings.D = s.D;
    return settings;
}

DiseasedPopulation PopulationOf(const BenchCases::Survey& s, SumRoute route) {
    return {s.PopSize, s.Prev, s.Sens, s.Spec, SettingsOf(s, route)};
}

}  // namespace

int32_t RunSearch(const BenchCases::Survey& s, SumRoute route) {
    CountingForm form;
    TCalcState state;
    state.PopSize = s.PopSize;
    state.Sens = s.Sens;
    state.Spec = s.Spec;
    state.Prev = s.Prev;
    SearchSampleSize(form, state, SettingsOf(s, route), 0.05, 0.05);
    return form.lines;
}

double RunAnalysisSums(const BenchCases::Survey& s, int32_t n, int32_t x, SumRoute route) {
    double cumProb = 0.0, disFreeProb = 0.0;
    DiseasedUpTo(PopulationOf(s, route), n, x, cumProb, {0.05L});
    DiseaseFreeBelow(x, n, s.Sens, s.Spec, disFreeProb, {0.95L}, route);
    return cumProb + disFreeProb;
}

double RunTypeISum(const BenchCases::Survey& s, int32_t m, int32_t c, SumRoute route) {
    double running = 0.0;
    return DiseasedUpTo(PopulationOf(s, route), m, c, running);
}

}  // namespace Absentia
