#pragma once
// The main window's operations on plain objects: the fields hold what the
// command-line options gave, and whatever the logic shows or stores is kept
// for the command to print.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "IMainFormOperations.h"

namespace AbsentiaCli {

struct ShownMessage {
    Absentia::MessageKind Kind = Absentia::MessageKind::Error;
    std::string Text;
    std::string Detail;
};

class CliForm : public Absentia::IMainFormOperations {
public:
    std::map<Absentia::EditField, std::string> Edits;
    std::map<Absentia::SpinField, int32_t> Spins;
    Absentia::FormulaChoice Formula = Absentia::FormulaChoice::ModHyperExact;

    std::vector<Absentia::TIterationLine> Lines;
    std::optional<ShownMessage> Message;  // the last message shown
    std::optional<Absentia::TSSResult> StoredResult;
    bool SSResultsPresented = false;
    bool AnalysisResultsPresented = false;

    std::string EditText(Absentia::EditField field) const override;
    int32_t SpinValue(Absentia::SpinField field) const override;
    Absentia::FormulaChoice SelectedFormula() const override { return Formula; }
    void ClearIterationList() override { Lines.clear(); }
    void AppendIterationLine(const Absentia::TIterationLine& line) override { Lines.push_back(line); }
    // No one is there to answer a question: it counts as No.
    bool ShowMessage(Absentia::MessageKind kind, const std::string& text,
                     Absentia::MessageButtons buttons, const std::string& detail) override;
    void StoreSSResult(const Absentia::TSSResult& result) override { StoredResult = result; }
    Absentia::TSSResult SSResult() const override { return StoredResult.value_or(Absentia::TSSResult{}); }
    void PresentSSResults() override { SSResultsPresented = true; }
    void PresentAnalysisResults() override { AnalysisResultsPresented = true; }
    void FocusSensitivity() override {}
};

}  // namespace AbsentiaCli
