#pragma once
// The options of sample-size and analyse as a tab of the main window in a
// scenario file, and back: what --save writes, and what run reads from each
// tab, so that `run` of a saved file gives what the subcommand gave.
//
// The main window's whole-number fields are texts in the file; run reads
// them as the subcommands read a whole-number option, and refuses a text
// that is not one, naming the field.

#include <string>

#include "CommandOptions.h"
#include "Scenario.h"

namespace AbsentiaCli {

// The options given, in the tab they fill; the other tab blank, as the window opens.
Absentia::Scenario SampleSizeScenario(const CommandOptions& options);
Absentia::Scenario AnalyseScenario(const CommandOptions& options);

// Whether a tab holds a calculation: its sensitivity or specificity typed.
bool TabTyped(const Absentia::ScenarioTest& tab);

struct TabOptions {
    CommandOptions Options;
    std::string Refusal;  // a whole-number field that holds no whole number
};

TabOptions SampleSizeOptionsOf(const Absentia::ScenarioMainWindow& main);
TabOptions AnalyseOptionsOf(const Absentia::ScenarioMainWindow& main);

}  // namespace AbsentiaCli
