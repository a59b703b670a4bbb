#include "AbsentiaWindows.h"

#include <QPushButton>

#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TDesignExplorerForm.h"
#include "TSSResultsForm.h"
#include "TScenarioDocument.h"

void CreateAbsentiaWindows() {
    AbsentiaMainForm = new TAbsentiaMainForm;
    // The results windows belong to the main window: the window manager
    // keeps them in front of it, and of it only.
    AnalysisResultsForm = new TAnalysisResultsForm(AbsentiaMainForm);
    SSResultsForm = new TSSResultsForm(AbsentiaMainForm);
    DesignExplorerForm = new TDesignExplorerForm;
    // The explorer's File menu saves and opens the calculation of both windows.
    AbsentiaMainForm->Document->FillFileMenu(DesignExplorerForm->FileMenu);
    QObject::connect(SSResultsForm->ExploreButton, &QPushButton::clicked, AbsentiaMainForm,
                     &TAbsentiaMainForm::ExploreLastSearch);
    // Every window's help opens in the program's one help window.
    QObject::connect(SSResultsForm, &TSSResultsForm::HelpRequested, AbsentiaMainForm,
                     &TAbsentiaMainForm::ShowHelpTopic);
    QObject::connect(AnalysisResultsForm, &TAnalysisResultsForm::HelpRequested, AbsentiaMainForm,
                     &TAbsentiaMainForm::ShowHelpTopic);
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
