#pragma once
// absentia-cli's bash completion, from the outline of its parser: the
// subcommands first, then the options of the subcommand typed, and the values
// of an option that takes only a list of them.

#include <string>

#include "CommandOutline.h"

namespace CliDocs {

// A script that defines _absentia_cli and registers it for the program's name.
std::string BashCompletion(const ProgramOutline& program);

}  // namespace CliDocs
