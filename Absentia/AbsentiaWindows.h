#pragma once
// The windows of the program, created hidden at start-up into their global
// instances and destroyed when the program ends.

// In this order: the main window (AbsentiaMainForm), the analysis results
// window (AnalysisResultsForm), the sample-size results window (SSResultsForm),
// the design explorer (DesignExplorerForm).
void CreateAbsentiaWindows();
void DestroyAbsentiaWindows();
