/*
 * Converts between the sample-size and analyse options and the main-window part of a scenario.
 * SampleSizeScenario and AnalyseScenario start from ScenarioOf, which fills the shared option
 * fields and leaves both tabs blank, then overwrite the tab the command used. Going the other way,
 * options are built from a tab and the shared fields through one WholeFields. It parses every
 * whole-number text and keeps only the first refusal, so the caller reports a single named field.
 */
#include "ScenarioOptions.h"

namespace AbsentiaCli {

namespace {

using Absentia::ScenarioMainWindow;
using Absentia::ScenarioTest;

// A tab as the window opens it: nothing typed, its fields' first values.
ScenarioTest BlankTab() { return {"", "", "100", "0", "0", false}; }

ScenarioTest TabOf(const CommandOptions& o) {
    // Counts are stored as decimal text, as the file keeps them. The diseased text is written even
    // when not given; DiseasedGiven records whether it counts.
    return {o.Sens, o.Spec, std::to_string(o.Pop), o.Prev, std::to_string(DiseasedUnits(o)), o.DiseasedGiven()};
}

Absentia::Scenario ScenarioOf(const CommandOptions& o) {
    Absentia::Scenario scenario;
    ScenarioMainWindow& m = scenario.Main;
    m.SampleSize = BlankTab();
    m.Analysis = BlankTab();
    m.AnalysedSampleSize = "0";
    m.AnalysedReactors = "0";
    m.Alpha = o.Alpha;
    m.Beta = o.Beta;
    m.MaxSampleSize = std::to_string(o.MaxSample);
    m.InfPopThreshold = std::to_string(o.Threshold);
    m.Formula = o.FormulaChoice();
    return scenario;
}

// Reads the whole numbers of one tab, keeping the first refusal.
class WholeFields {
public:
    int32_t Read(const std::string& text, const std::string& path) {
        const WholeNumberRead read = ReadWholeNumber(text);
        // A field that is not a whole number reads as 0 so reading can go on; only the first
        // failure is kept, prefixed by its path, such as "main.sampleSize.population".
        if (!read.Value && FRefusal.empty()) FRefusal = path + ": " + read.Refusal;
        return read.Value.value_or(0);
    }
    const std::string& Refusal() const { return FRefusal; }

private:
    std::string FRefusal;
};

TabOptions OptionsOf(const ScenarioTest& tab, const std::string& path, const ScenarioMainWindow& m,
                     WholeFields& whole) {
    TabOptions read;
    CommandOptions& o = read.Options;
    o.Sens = tab.Sens;
    o.Spec = tab.Spec;
    o.Prev = tab.Prevalence;
    o.Pop = whole.Read(tab.Population, path + ".population");
    o.DiseasedTyped = tab.DiseasedTyped;
    // Diseased units are read, and can be refused, only when the tab marks them typed.
    if (tab.DiseasedTyped) o.Diseased = whole.Read(tab.Diseased, path + ".diseased");
    o.Formula = FormulaOptionValue(m.Formula);
    o.Alpha = m.Alpha;
    o.Beta = m.Beta;
    // Shared fields carry their own path, so a bad value here is named under main.options, not
    // under the tab.
    o.MaxSample = whole.Read(m.MaxSampleSize, "main.options.maxSampleSize");
    o.Threshold = whole.Read(m.InfPopThreshold, "main.options.infinitePopulationThreshold");
    return read;
}

}  // namespace

Absentia::Scenario SampleSizeScenario(const CommandOptions& o) {
    Absentia::Scenario scenario = ScenarioOf(o);
    scenario.Main.SampleSize = TabOf(o);
    return scenario;
}

Absentia::Scenario AnalyseScenario(const CommandOptions& o) {
    Absentia::Scenario scenario = ScenarioOf(o);
    scenario.Main.Analysis = TabOf(o);
    scenario.Main.AnalysedSampleSize = std::to_string(o.Sample);
    scenario.Main.AnalysedReactors = std::to_string(o.Reactors);
    return scenario;
}

bool TabTyped(const ScenarioTest& tab) { return !tab.Sens.empty() || !tab.Spec.empty(); }

TabOptions SampleSizeOptionsOf(const ScenarioMainWindow& main) {
    WholeFields whole;
    TabOptions read = OptionsOf(main.SampleSize, "main.sampleSize", main, whole);
    // The refusal is taken after every field is read, so Options is always fully filled, with 0 in
    // any field that failed.
    read.Refusal = whole.Refusal();
    return read;
}

TabOptions AnalyseOptionsOf(const ScenarioMainWindow& main) {
    WholeFields whole;
    TabOptions read = OptionsOf(main.Analysis, "main.analysis", main, whole);
    // These are read after the tab and shared fields, so a refusal there is reported before one of
    // these.
    read.Options.Sample = whole.Read(main.AnalysedSampleSize, "main.analysis.sampleSize");
    read.Options.Reactors = whole.Read(main.AnalysedReactors, "main.analysis.reactors");
    read.Refusal = whole.Refusal();
    return read;
}

}  // namespace AbsentiaCli
