/*
 * Answers the main window's questions from the maps the command filled. A field not given reads as
 * an empty text or as zero, and a message is stored rather than shown.
 */
#include "CliForm.h"

namespace AbsentiaCli {

std::string CliForm::EditText(Absentia::EditField field) const {
    const auto found = Edits.find(field);
    return found == Edits.end() ? std::string() : found->second;
}

int32_t CliForm::SpinValue(Absentia::SpinField field) const {
    const auto found = Spins.find(field);
    return found == Spins.end() ? 0 : found->second;
}

bool CliForm::ShowMessage(Absentia::MessageKind kind, const std::string& text,
                          Absentia::MessageButtons, const std::string& detail) {
    Message = ShownMessage{kind, text, detail};
    return false;
}

}  // namespace AbsentiaCli
