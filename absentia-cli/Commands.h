/*
 * Entry points of the subcommands, one per command, each reading a CommandOptions that the
 * Add...Options functions filled while parsing the command line.
 */
#pragma once
// The subcommands. Each prints to `out` and `err` and returns the exit
// status.

#include <ostream>

#include "CommandOptions.h"

namespace AbsentiaCli {

int RunSampleSize(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunAnalyse(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunProb(const CommandOptions& options, std::ostream& out, std::ostream& err);
// RunEvaluate and RunConfidence build a request and hand it to AnswerDesign and AnswerConfidence,
// the printers that run shares.
int RunEvaluate(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunTable(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunCurve(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunConfidence(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunRegion(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunRisk(const CommandOptions& options, std::ostream& out, std::ostream& err);
int RunPooled(const CommandOptions& options, std::ostream& out, std::ostream& err);
// Reads the scenario file at ScenarioPath; SavePath, when not empty, names the file --save writes.
int RunScenario(const CommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace AbsentiaCli
