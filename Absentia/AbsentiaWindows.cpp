#include "AbsentiaWindows.h"

#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TSSResultsForm.h"

void CreateAbsentiaWindows() {
    AbsentiaMainForm = new TAbsentiaMainForm;
    AnalysisResultsForm = new TAnalysisResultsForm;
    SSResultsForm = new TSSResultsForm;
}

void DestroyAbsentiaWindows() {
    delete SSResultsForm;
    SSResultsForm = nullptr;
    delete AnalysisResultsForm;
    AnalysisResultsForm = nullptr;
    delete AbsentiaMainForm;
    AbsentiaMainForm = nullptr;
}
