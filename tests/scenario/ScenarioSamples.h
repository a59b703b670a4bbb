#pragma once
// Scenarios for the tests: one with every field set to a value of its own,
// none of them a default, so that a field written to or read from the wrong
// key shows as a difference.

#include "Scenario.h"

namespace AbsentiaTest {

inline Absentia::Scenario EveryFieldScenario() {
    using namespace Absentia;
    Scenario s;
    s.Main.SampleSize = {"99,5", "97.25", "1 200", "2.5e0", "31", true};
    s.Main.Analysis = {"  90", "Spezifität 95 %", "-7", "", "0012", false};
    s.Main.AnalysedSampleSize = "398";
    s.Main.AnalysedReactors = "x\"y\\z\n\t";
    s.Main.Alpha = "0.01";
    s.Main.Beta = "0.1";
    s.Main.MaxSampleSize = "6400";
    s.Main.InfPopThreshold = "2147483647";
    s.Main.Formula = FormulaChoice::ModBinomApprox;

    ScenarioExplorer e;
    e.Inputs.Test = {"92", "98.5", "0.7", 123456, true, 864, FormulaChoice::SimpleBinomial, 50000, "0.025", "0.2"};
    e.Inputs.Design = {2147483647, 0};
    e.Inputs.SampleRange = "10:990:20";
    e.Inputs.CutpointRange = "0:9";
    e.Inputs.PrevalenceRange = "0:2.1:0.014";
    e.Inputs.Compared = {};
    e.Confidence = {"0.6", "0.02", "0.99", 37, OutcomeBasis::ReactorCount, 3};
    e.Region.Classes = {{"25", "40"}, {"", ""}, {"1 000", "sept"}, {"80", "3"}};
    e.Region.WithinPrevText = "15";
    e.Region.HerdPrevText = "1,5";
    e.Region.Targets = {"0.04", "0.06", "0.03", "0.07"};
    e.Region.MaxSampleSize = 999;
    e.Pooled = {"88", "99.9", 7, 12, 1600};
    e.Risk.Groups = {{"3", "10", "40", "1200"}, {"1", "90", "60", ""}, {"", "", "", ""}};
    e.Risk.MaxSampleSize = 800;
    s.Explorer = e;
    return s;
}

}  // namespace AbsentiaTest
