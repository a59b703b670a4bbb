#include "AbsentiaWindows.h"

#include <QPushButton>

#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "TSSResultsForm.h"

void CreateAbsentiaWindows() {
    AbsentiaMainForm = new TAbsentiaMainForm;
    AnalysisResultsForm = new TAnalysisResultsForm;
    SSResultsForm = new TSSResultsForm;
    DesignExplorerForm = new TDesignExplorerForm;
    QObject::connect(SSResultsForm->ExploreButton, &QPushButton::clicked, AbsentiaMainForm,
                     &TAbsentiaMainForm::ExploreLastSearch);
    // The explorer's help opens in the program's one help window.
    QObject::connect(DesignExplorerForm, &TDesignExplorerForm::HelpRequested, AbsentiaMainForm,
                     &TAbsentiaMainForm::ShowHelpTopic);
}

void DestroyAbsentiaWindows() {
    delete DesignExplorerForm;
    DesignExplorerForm = nullptr;
    delete SSResultsForm;
    SSResultsForm = nullptr;
    delete AnalysisResultsForm;
    AnalysisResultsForm = nullptr;
    delete AbsentiaMainForm;
    AbsentiaMainForm = nullptr;
}
