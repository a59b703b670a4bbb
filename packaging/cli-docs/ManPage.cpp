/*
 * Writes the section 1 manual page in roff from a ProgramOutline. ManPage writes fixed sections in
 * order: title, NAME, SYNOPSIS, DESCRIPTION, OPTIONS, COMMANDS, EXIT STATUS, EXAMPLES and SEE
 * ALSO. Options and commands come from the outline through WriteCommand and WriteOption, while
 * exit statuses and examples come from the constant tables in this file. Text from the outline and
 * the tables passes through RoffText before it is written, and Bold and Italic wrap that escaped
 * text in font changes.
 */
#include "ManPage.h"

#include <sstream>

#include "CommandOptions.h"

namespace CliDocs {

namespace {

using AbsentiaCli::ExitCode;

// Code takes its values from the ExitCode constants, so the numbers on the page follow the ones
// the command line returns.
struct ExitStatus {
    int Code;
    const char* Meaning;
};

// Printed in this order, each as a .TP entry tagged with its code.
constexpr ExitStatus ExitStatuses[] = {
    {ExitCode::Result, "The result was printed."},
    {ExitCode::Refused,
     "An input was refused or the calculation failed: \"Invalid input\" and the reason go to "
     "standard error."},
    {ExitCode::UsageError,
     "A usage error: an unknown subcommand or option, a missing required option, a value that "
     "is not of the option's kind (a whole number, a range, a list of herd classes), a scenario "
     "file that run cannot read, or a --save that could not write its file."},
    {ExitCode::Stopped,
     "A search stopped with one of its two warnings before it found a design: the sample size "
     "would pass the maximum, or even testing every unit does not meet the error levels."},
};

// Shown as typed; each is explained in the line after it.
constexpr const char* Examples[][2] = {
    {"absentia-cli sample-size --sens 90 --spec 95 --prev 5 --pop 100000",
     "The sample size and cut-point for a test of 90% sensitivity and 95% specificity, a design "
     "prevalence of 5% and 100000 animals."},
    {"absentia-cli analyse --sens 90 --spec 95 --prev 5 --pop 100000 --sample 398 --reactors 27 "
     "--json",
     "The p values and the conclusion of a survey that found 27 reactors among 398 animals, as "
     "one JSON object."},
    {"absentia-cli region --sens 90 --spec 99 --herds 40:50,200:300 --within-prev 20 --herd-prev 5 "
     "--herd-beta 0.01",
     "How many herds to sample, and how many animals in each, in a region of 50 herds of 40 "
     "animals and 300 herds of 200."},
};

// \fB and \fI switch the font and \fR switches back to roman, so each marked run ends in the
// regular font.
std::string Bold(const std::string& text) { return "\\fB" + RoffText(text) + "\\fR"; }
std::string Italic(const std::string& text) { return "\\fI" + RoffText(text) + "\\fR"; }

// A positional argument is its italic name, with " (required)" when needed. A named option is its
// bold names joined by ", ", then either its choices in bold joined by "|", or its value kind in
// italic. Example: --formula with choices exact and binomial gives "--formula exact|binomial".
// Choices are checked first because OutlineOf sets both Value and Choices for a list.
std::string Usage(const OptionOutline& option) {
    if (option.Positional) return Italic(option.Names.front()) + (option.Required ? " (required)" : "");
    std::string usage;
    for (const std::string& name : option.Names) usage += (usage.empty() ? "" : ", ") + Bold(name);
    if (!option.Choices.empty()) {
        std::string choices;
        for (const std::string& choice : option.Choices) choices += (choices.empty() ? "" : "|") + Bold(choice);
        usage += " " + choices;
    } else if (!option.Value.empty()) {
        usage += " " + Italic(option.Value);
    }
    if (option.Required) usage += " (required)";
    return usage;
}

void WriteOption(std::ostream& page, const OptionOutline& option) {
    // .TP makes the next line the tag, here the usage, and indents the description beneath it.
    page << ".TP\n" << Usage(option) << '\n' << RoffText(option.Description);
    if (!option.Default.empty()) page << " [default: " << RoffText(option.Default) << ']';
    page << '\n';
}

// Equal limits are tested first, so Min = Max = 0 reads "exactly 0". Otherwise Min 1, Max 0 gives
// "at least 1", and Min 1, Max 2 gives "from 1 to 2".
std::string HowMany(const OptionGroupOutline& group) {
    if (group.Min == group.Max) return "Give exactly " + std::to_string(group.Min) + " of these options:";
    if (group.Max == 0) return "Give at least " + std::to_string(group.Min) + " of these options:";
    return "Give from " + std::to_string(group.Min) + " to " + std::to_string(group.Max) +
           " of these options:";
}

void WriteCommand(std::ostream& page, const CommandOutline& command) {
    page << ".SS " << RoffText(command.Name) << '\n' << RoffText(command.Description) << ".\n";
    // The synopsis shows the command, then [options], then its positional arguments in their
    // order.
    page << ".PP\n" << Bold("absentia-cli " + command.Name) << " [" << Italic("options") << "]";
    for (const OptionOutline& option : command.Options)
        if (option.Positional) page << ' ' << Italic(option.Names.front());
    page << '\n';
    // Every option of the command gets an entry here, positionals included. Options inside groups
    // follow under their group.
    for (const OptionOutline& option : command.Options) WriteOption(page, option);
    for (const OptionGroupOutline& group : command.Groups) {
        // Each group gets a paragraph with its heading, description and the required count, and
        // its options are indented between .RS and .RE.
        page << ".PP\n"
             << RoffText(group.Name + ": " + group.Description + ". " + HowMany(group)) << '\n'
             << ".RS\n";
        for (const OptionOutline& option : group.Options) WriteOption(page, option);
        page << ".RE\n";
    }
}

}  // namespace

// A backslash becomes \e, which prints a backslash. A hyphen becomes \-, which prints a minus sign
// that is neither hyphenated nor turned into a dash.
std::string RoffText(const std::string& text) {
    std::string roff;
    for (const char c : text) {
        if (c == '\\') roff += "\\e";
        else if (c == '-') roff += "\\-";
        else roff += c;
    }
    // A line opening with a dot or an apostrophe would be read as a request.
    if (!roff.empty() && (roff[0] == '.' || roff[0] == '\'')) roff = "\\&" + roff;
    return roff;
}

std::string ManPage(const ProgramOutline& program, const std::string& version, const std::string& date) {
    std::ostringstream page;
    // The date and version are quoted fields of .TH. The version is escaped, but the date is
    // written as given.
    page << ".TH ABSENTIA\\-CLI 1 \"" << date << "\" \"absentia\\-cli " << RoffText(version)
         << "\" \"User Commands\"\n"
         << ".nh\n.ad l\n";  // option names and values are neither hyphenated nor stretched
    page << ".SH NAME\n" << RoffText(program.Name)
         << " \\- sample sizes and analyses of surveys that show a population free from a disease\n";
    page << ".SH SYNOPSIS\n"
         << Bold(program.Name) << ' ' << Italic("command") << " [" << Italic("options") << "]\n.br\n"
         << Bold(program.Name) << ' ' << Italic("command") << ' ' << Bold("--help") << "\n.br\n"
         << Bold(program.Name) << " [" << Bold("--help") << "] [" << Bold("--version") << "]\n";
    // The program's description comes first, then a fixed paragraph about how commands and numbers
    // are read.
    page << ".SH DESCRIPTION\n" << RoffText(program.Description) << '\n'
         << ".PP\nIt runs the calculations of the desktop program " << Bold("absentia")
         << " for scripts. Each command below takes its own options; numbers are read as typed, "
            "with a dot as the decimal separator.\n";
    page << ".SH OPTIONS\n";
    for (const OptionOutline& option : program.Options) WriteOption(page, option);
    page << ".SH COMMANDS\n";
    for (const CommandOutline& command : program.Commands) WriteCommand(page, command);
    page << ".SH EXIT STATUS\n";
    for (const ExitStatus& status : ExitStatuses)
        page << ".TP\n" << status.Code << '\n' << RoffText(status.Meaning) << '\n';
    page << ".SH EXAMPLES\n";
    // Each example puts its explanation first, then the command in an indented .EX block, which
    // keeps its spacing in a fixed-width font.
    for (const auto& example : Examples)
        page << ".PP\n" << RoffText(example[1]) << "\n.PP\n.RS\n.EX\n" << RoffText(example[0]) << "\n.EE\n.RE\n";
    page << ".SH SEE ALSO\n" << Bold("absentia") << "(1)\n";
    return page.str();
}

}  // namespace CliDocs
