/*
 * Builds a bash completion script from a ProgramOutline. BashCompletion writes one shell function
 * that scans the words already typed for a known subcommand name, then picks one `case $command`
 * arm: the empty arm offers the program's options and subcommand names, and each subcommand's arm
 * offers that command's options. WriteCommandArms fills each arm with a `case $prev` that looks at
 * the word before the cursor. The arms only set the shell variables `words` and `files`, or return
 * early, and the single compgen line at the end turns those into COMPREPLY.
 */
#include "BashCompletion.h"

#include <sstream>

namespace CliDocs {

namespace {

// The separator goes only between words: {"-s", "--sens"} with "|" gives "-s|--sens", one word
// comes back unchanged, and an empty list gives "".
std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
    return joined;
}

// The `case $prev` arms of one command: the choices of an option with a list,
// file names after an option that takes one, nothing after an option that
// takes a typed value, else the command's words (and file names, when it
// takes a file as its argument).
void WriteCommandArms(std::ostream& script, const std::vector<OptionOutline>& options,
                      const std::vector<std::string>& words) {
    // Names are collected across all options so that each kind shares one arm. fileArgument
    // records whether any positional argument takes a file name.
    std::vector<std::string> typed, files;
    bool fileArgument = false;
    script << "        case $prev in\n";
    for (const OptionOutline& option : options) {
        // The chain sets precedence: positional first, then a choice list, then a file name, then
        // a typed value. A flag matches none of these, gets no arm and falls through to `*`.
        if (option.Positional) fileArgument = fileArgument || option.FileName;
        else if (!option.Choices.empty())
            script << "            " << Joined(option.Names, "|") << ") words=\""
                   << Joined(option.Choices, " ") << "\" ;;\n";
        else if (option.FileName) files.insert(files.end(), option.Names.begin(), option.Names.end());
        else if (!option.Value.empty())
            typed.insert(typed.end(), option.Names.begin(), option.Names.end());
    }
    // Names joined with "|" form one bash case pattern with alternatives, so every file-taking
    // option shares this arm.
    if (!files.empty()) script << "            " << Joined(files, "|") << ") files=1 ;;\n";
    // A value the user types: nothing to offer.
    if (!typed.empty()) script << "            " << Joined(typed, "|") << ") return 0 ;;\n";
    // The `*` arm is written last, so it only catches a previous word that no arm matched, such as
    // a flag or the subcommand name itself. It offers the command's words, and file names as well
    // when a positional argument takes a file.
    script << "            *) words=\"" << Joined(words, " ") << "\"" << (fileArgument ? "; files=1" : "")
           << " ;;\n"
           << "        esac\n";
}

// The command's own options come first, then each group's in order, so one `case $prev` covers
// options inside groups too.
std::vector<OptionOutline> AllOptions(const CommandOutline& command) {
    std::vector<OptionOutline> options = command.Options;
    for (const OptionGroupOutline& group : command.Groups)
        options.insert(options.end(), group.Options.begin(), group.Options.end());
    return options;
}

}  // namespace

// The subcommand names serve twice: as the pattern that detects a typed subcommand, and as the
// start of the top-level word list, followed by the program's option names.
std::string BashCompletion(const ProgramOutline& program) {
    std::vector<std::string> commandNames;
    for (const CommandOutline& command : program.Commands) commandNames.push_back(command.Name);
    std::vector<std::string> topWords = commandNames;
    for (const OptionOutline& option : program.Options)
        topWords.insert(topWords.end(), option.Names.begin(), option.Names.end());

    std::ostringstream script;
    // The loop stops at the first word before the cursor that names a subcommand. Until one is
    // typed, command stays '' and the top-level arm applies.
    script << "# bash completion for " << program.Name << ", generated from its command table.\n"
           << "_absentia_cli() {\n"
           << "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           << "    local command='' words='' files='' i\n"
           << "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
           << "        case ${COMP_WORDS[i]} in\n"
           << "            " << Joined(commandNames, "|") << ") command=${COMP_WORDS[i]}; break ;;\n"
           << "        esac\n"
           << "    done\n"
           << "    case $command in\n"
           << "    '')\n";
    WriteCommandArms(script, program.Options, topWords);
    script << "        ;;\n";
    for (const CommandOutline& command : program.Commands) {
        script << "    " << command.Name << ")\n";
        // The arms see every option, positionals included, while the words offered come from
        // OptionNames, which leaves positionals out because they have no name to type.
        WriteCommandArms(script, AllOptions(command), OptionNames(command));
        script << "        ;;\n";
    }
    // compgen -W keeps only the words that start with the current prefix, and file names are added
    // only when an arm set files. mapfile -t stores one completion per line in COMPREPLY.
    script << "    esac\n"
           << "    mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\"; [ -z \"$files\" ] || compgen -f -- \"$cur\")\n"
           << "}\n"
           << "complete -F _absentia_cli " << program.Name << '\n';
    return script.str();
}

}  // namespace CliDocs
