/*
 * Stands in for the window behind IMainFormOperations, holding everything in plain objects. The
 * logic reads typed texts and spin values from two maps and a formula field, and each call that
 * would change the window is appended to a vector or counted instead. Tests fill a tab through a
 * Fill helper, run a handler, then inspect Lines, Records, Messages, Stored and the counters.
 * Fields absent from the maps read as an empty text or 0.
 */
#pragma once
// The main window as the logic sees it, on plain objects: fields that start
// with the window's defaults, and a record of everything the logic did to it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "IMainFormOperations.h"
#include "IterationList.h"
#include "PrevalenceConversion.h"

namespace AbsentiaTest {

using namespace Absentia;

// One ShowMessage call as it was made, detail included, so a test can check a refusal's heading
// and detail separately.
struct ShownMessage {
    MessageKind Kind;
    std::string Text;
    MessageButtons Buttons;
    std::string Detail;
};

class FakeMainForm : public IMainFormOperations {
public:
    // Only the two level texts start filled; every other edit reads empty until a Fill helper or a
    // test sets it.
    std::map<EditField, std::string> Edits{
        {EditField::TypeILevelEdit, "0.05"}, {EditField::TypeIILevelEdit, "0.05"}};
    // The Fill helpers overwrite the population, sample, reactor and diseased entries; the maximum
    // and threshold keep these values unless a test sets them.
    std::map<SpinField, int32_t> Spins{{SpinField::PopSpinEdit, 100},
                                       {SpinField::ssPopSpinEdit, 100},
                                       {SpinField::MaxSSSpinEdit, 3200},
                                       {SpinField::InfPopSizeSpinEdit, 10000},
                                       {SpinField::DisSpinEdit, 0}};
    FormulaChoice Formula = FormulaChoice::ModHyperExact;
    // Read only by ShowMessage, and only for YesNo questions; false stands for declining a long
    // calculation.
    bool AnswerYes = true;

    std::vector<std::string> Lines;    // as the list shows them
    std::vector<TIterationLine> Records;  // the same, as numbers
    std::vector<ShownMessage> Messages;
    std::optional<TSSResult> Stored;
    // Each counter counts calls of the matching Present or Focus method.
    int SSPresentations = 0;
    int AnalysisPresentations = 0;
    int Focused = 0;

    // The Sample Size tab filled in, with the number of diseased units the
    // window computes when the prevalence field is left.
    void FillSampleSizeTab(const std::string& sens, const std::string& spec,
                           const std::string& prev, int32_t pop) {
        Edits[EditField::ssSensEdit] = sens;
        Edits[EditField::ssSpecEdit] = spec;
        Edits[EditField::ssPrevEdit] = prev;
        Spins[SpinField::ssPopSpinEdit] = pop;
        // A prevalence text that DiseasedFromPrevalenceText cannot convert gives 0 diseased units.
        Spins[SpinField::DisSpinEdit] =
            static_cast<int32_t>(DiseasedFromPrevalenceText(prev, pop).value_or(0));
    }

    void FillAnalysisTab(const std::string& sens, const std::string& spec, const std::string& prev,
                         int32_t pop, int32_t sample, int32_t reactors) {
        Edits[EditField::SensEdit] = sens;
        Edits[EditField::SpecEdit] = spec;
        Edits[EditField::PrevEdit] = prev;
        Spins[SpinField::PopSpinEdit] = pop;
        Spins[SpinField::SamSizeSpinEdit] = sample;
        Spins[SpinField::PosSpinEdit] = reactors;
        Spins[SpinField::DisSpinEdit] =
            static_cast<int32_t>(DiseasedFromPrevalenceText(prev, pop).value_or(0));
    }

    // The n column of every line.
    std::vector<int> SampleSizes() const {
        std::vector<int> sizes;
        for (const TIterationLine& line : Records) sizes.push_back(line.SampleSize);
        return sizes;
    }

    // A field never set reads as an empty string, the same as an empty edit.
    std::string EditText(EditField field) const override {
        const auto found = Edits.find(field);
        return found == Edits.end() ? std::string() : found->second;
    }
    int32_t SpinValue(SpinField field) const override {
        const auto found = Spins.find(field);
        return found == Spins.end() ? 0 : found->second;
    }
    FormulaChoice SelectedFormula() const override { return Formula; }
    // Both vectors are cleared together so Lines and Records stay in step, index for index.
    void ClearIterationList() override {
        Lines.clear();
        Records.clear();
    }
    void AppendIterationLine(const TIterationLine& line) override {
        Lines.push_back(IterationLineText(line));
        Records.push_back(line);
    }
    bool ShowMessage(MessageKind kind, const std::string& text, MessageButtons buttons,
                     const std::string& detail) override {
        Messages.push_back({kind, text, buttons, detail});
        // A message with only OK always returns false; a YesNo question returns AnswerYes.
        return buttons == MessageButtons::YesNo && AnswerYes;
    }
    void StoreSSResult(const TSSResult& result) override { Stored = result; }
    // With nothing stored this returns a default TSSResult.
    TSSResult SSResult() const override { return Stored.value_or(TSSResult{}); }
    void PresentSSResults() override { ++SSPresentations; }
    void PresentAnalysisResults() override { ++AnalysisPresentations; }
    void FocusSensitivity() override { ++Focused; }
};

}  // namespace AbsentiaTest
