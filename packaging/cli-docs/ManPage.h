#pragma once
// absentia-cli's manual page (section 1) in roff, from the outline of its
// parser: every subcommand with every option, its value, default and whether
// it is required, then the exit statuses and a few examples.

#include <string>

#include "CommandOutline.h"

namespace CliDocs {

// `date` and `version` go into the page's title line.
std::string ManPage(const ProgramOutline& program, const std::string& version, const std::string& date);

// The text as roff prints it literally: backslashes and hyphens escaped, and a
// line that would start with a control character guarded.
std::string RoffText(const std::string& text);

}  // namespace CliDocs
