#pragma once
// The operations of the main window that the calculation logic uses. The Qt
// window implements them; the tests and absentia-cli implement them with plain
// objects, so the logic builds and runs without any windowing library.

#include <cstdint>
#include <string>

#include "FormulaChoice.h"
#include "TIterationLine.h"
#include "TSSResult.h"

namespace Absentia {

enum class EditField {
    SpecEdit, SensEdit, PrevEdit,
    ssSpecEdit, ssSensEdit, ssPrevEdit,
    TypeILevelEdit, TypeIILevelEdit,
};

enum class SpinField {
    PopSpinEdit, SamSizeSpinEdit, PosSpinEdit,
    ssPopSpinEdit, MaxSSSpinEdit, InfPopSizeSpinEdit, DisSpinEdit,
};

enum class MessageKind { Error, Warning };
enum class MessageButtons { Ok, YesNo };

class IMainFormOperations {
public:
    virtual ~IMainFormOperations() = default;

    // The text of an edit field, exactly as it stands.
    virtual std::string EditText(EditField field) const = 0;
    // The value of a spin field: its text as a 32-bit integer, or the field's
    // minimum when the text is not one. The range is not applied.
    virtual int32_t SpinValue(SpinField field) const = 0;
    // Which formula radio button is selected.
    virtual FormulaChoice SelectedFormula() const = 0;

    // The iteration list of the sample-size search.
    virtual void ClearIterationList() = 0;
    // Append IterationLineText(line) and repaint at once; the numbers serve machine output.
    virtual void AppendIterationLine(const TIterationLine& line) = 0;

    // A modal message. `detail` (possibly empty) says which input was refused
    // and why; the main text stays as given. Returns true when Yes was pressed.
    virtual bool ShowMessage(MessageKind kind, const std::string& text,
                             MessageButtons buttons, const std::string& detail) = 0;

    // FSSResult of the main window.
    virtual void StoreSSResult(const TSSResult& result) = 0;
    virtual TSSResult SSResult() const = 0;

    // Compose a results window's texts, show it modeless and bring it to front.
    virtual void PresentSSResults() = 0;
    virtual void PresentAnalysisResults() = 0;

    // Keyboard focus to ssSensEdit.
    virtual void FocusSensitivity() = 0;
};

}  // namespace Absentia
