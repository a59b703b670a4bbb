// The main window's File menu, and its fields as a scenario file keeps them.

#include "TAbsentiaMainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

#include <memory>
#include <vector>

#include "TDesignExplorerForm.h"
#include "TScenarioDocument.h"
#include "TSpinEdit.h"

namespace {

// One tab's test fields.
struct TestFields {
    QLineEdit *Sens, *Spec;
    // Population and Diseased are passed to SetText, which takes a QLineEdit, so a TSpinEdit is
    // used here as a QLineEdit.
    TSpinEdit* Population;
    QLineEdit* Prevalence;
    TSpinEdit* Diseased;
    // Gathered records only DiseasedTyped. PrevalenceTyped is used only when applying, as the
    // button to check when the flag is false.
    QRadioButton *PrevalenceTyped, *DiseasedTyped;
};

// Copies the texts as typed, with no parsing. A scenario therefore keeps empty or unparsable
// entries exactly as they stood.
Absentia::ScenarioTest Gathered(const TestFields& fields) {
    return {fields.Sens->text().toStdString(),       fields.Spec->text().toStdString(),
            fields.Population->text().toStdString(), fields.Prevalence->text().toStdString(),
            fields.Diseased->text().toStdString(),   fields.DiseasedTyped->isChecked()};
}

void SetText(QLineEdit* field, const std::string& text) { field->setText(QString::fromStdString(text)); }

void Set(const TestFields& fields, const Absentia::ScenarioTest& test) {
    SetText(fields.Sens, test.Sens);
    SetText(fields.Spec, test.Spec);
    SetText(fields.Population, test.Population);
    SetText(fields.Prevalence, test.Prevalence);
    SetText(fields.Diseased, test.Diseased);
    (test.DiseasedTyped ? fields.DiseasedTyped : fields.PrevalenceTyped)->setChecked(true);
    // The field not typed in is shown, not edited, as clicking the radio button does.
    fields.Prevalence->setEnabled(!test.DiseasedTyped);
    fields.Diseased->setEnabled(test.DiseasedTyped);
}

}  // namespace

void TAbsentiaMainForm::BuildMenuBar() {
    // TScenarioDocument gathers at once to mark the starting state as saved, so the tabs' fields
    // must already exist when this runs. The document is a QObject child of the form and is
    // destroyed with it.
    Document = new TScenarioDocument(this, {[this] { return GatherScenario(); },
                                            [this](const Absentia::Scenario& scenario) { ApplyScenario(scenario); }});
    FileMenu = new QMenu("&File", this);
    FileMenu->setObjectName("FileMenu");
    Document->FillFileMenu(FileMenu);
    FileMenu->addSeparator();
    // Goes through close, so closeEvent below asks about unsaved changes.
    ExitAction = FileMenu->addAction("E&xit", this, &TAbsentiaMainForm::close);
    ExitAction->setObjectName("ExitAction");
    AddMenuBar({FileMenu});
}

void TAbsentiaMainForm::closeEvent(QCloseEvent* event) {
    // Stays open when the user cancels, or when the Save chosen in the question fails or is
    // cancelled.
    if (!Document->MayDiscardChanges()) {
        event->ignore();
        return;
    }
    TOrvantaMasterForm::closeEvent(event);
}

Absentia::Scenario TAbsentiaMainForm::GatherScenario() const {
    Absentia::Scenario scenario;
    scenario.Main = ScenarioFields();
    // The explorer's section is gathered only while its window is open; otherwise Explorer stays
    // empty, and applying that scenario hides the explorer.
    if (DesignExplorerForm != nullptr && DesignExplorerForm->isVisible())
        scenario.Explorer = DesignExplorerForm->ScenarioSection();
    return scenario;
}

void TAbsentiaMainForm::ApplyScenario(const Absentia::Scenario& scenario) {
    SetScenarioFields(scenario.Main);
    if (scenario.Explorer) DesignExplorerForm->OpenSection(*scenario.Explorer, ExploreSeed());
    else DesignExplorerForm->hide();
}

Absentia::ScenarioMainWindow TAbsentiaMainForm::ScenarioFields() const {
    Absentia::ScenarioMainWindow fields;
    fields.SampleSize = Gathered({ssSensEdit, ssSpecEdit, ssPopSpinEdit, ssPrevEdit, ssDisSpinEdit,
                                  ssMinExpPrevRadioButton, ssNumDisRadioButton});
    fields.Analysis = Gathered({SensEdit, SpecEdit, PopSpinEdit, PrevEdit, DisSpinEdit, MinExpPrevRadioButton,
                                NumDisRadioButton});
    fields.AnalysedSampleSize = SamSizeSpinEdit->text().toStdString();
    fields.AnalysedReactors = PosSpinEdit->text().toStdString();
    fields.Alpha = TypeILevelEdit->text().toStdString();
    fields.Beta = TypeIILevelEdit->text().toStdString();
    fields.MaxSampleSize = MaxSSSpinEdit->text().toStdString();
    fields.InfPopThreshold = InfPopSizeSpinEdit->text().toStdString();
    fields.Formula = SelectedFormula();
    return fields;
}

void TAbsentiaMainForm::SetScenarioFields(const Absentia::ScenarioMainWindow& fields) {
    {
        // Quiet: the mirroring and the conversions would rewrite what the file says.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QLineEdit* field : findChildren<QLineEdit*>()) quiet.push_back(std::make_unique<QSignalBlocker>(field));
        Set({ssSensEdit, ssSpecEdit, ssPopSpinEdit, ssPrevEdit, ssDisSpinEdit, ssMinExpPrevRadioButton,
             ssNumDisRadioButton},
            fields.SampleSize);
        Set({SensEdit, SpecEdit, PopSpinEdit, PrevEdit, DisSpinEdit, MinExpPrevRadioButton, NumDisRadioButton},
            fields.Analysis);
        SetText(SamSizeSpinEdit, fields.AnalysedSampleSize);
        SetText(PosSpinEdit, fields.AnalysedReactors);
        SetText(TypeILevelEdit, fields.Alpha);
        SetText(TypeIILevelEdit, fields.Beta);
        SetText(MaxSSSpinEdit, fields.MaxSampleSize);
        SetText(InfPopSizeSpinEdit, fields.InfPopThreshold);
    }
    // A value matching none of the three cases leaves the current formula button as it is.
    switch (fields.Formula) {
        case Absentia::FormulaChoice::ModHyperExact: TestHyperRadioButton->setChecked(true); break;
        case Absentia::FormulaChoice::ModBinomApprox: TestBinomRadioButton->setChecked(true); break;
        case Absentia::FormulaChoice::SimpleBinomial: TestInfPopRadioButton->setChecked(true); break;
    }
    // Each number-of-diseased field limited by its own tab's population, as
    // entering it would.
    DisSpinEdit->SetMaxValue(DiseasedUnitsLimit(PopSpinEdit->Value()));
    ssDisSpinEdit->SetMaxValue(DiseasedUnitsLimit(ssPopSpinEdit->Value()));
}
