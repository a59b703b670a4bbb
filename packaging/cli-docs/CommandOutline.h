#pragma once
// absentia-cli's subcommands and options as plain values, read from its
// parser: what the manual page and the completion are written from, so that
// they list exactly what --help lists.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace CliDocs {

struct OptionOutline {
    std::vector<std::string> Names;    // "-h", "--help"
    std::string Value;                 // what it takes, as --help names it ("TEXT", "INT"); empty for a flag
    std::vector<std::string> Choices;  // the only values it takes, when they are a list
    std::string Description;
    std::string Default;               // as --help shows it; empty when none is shown
    bool Required = false;
    bool Positional = false;           // an argument without a name, as FILE
    bool FileName = false;             // its value names a file
};

// Options of which a subcommand takes at least Min and at most Max.
struct OptionGroupOutline {
    std::string Name, Description;
    std::size_t Min = 0, Max = 0;  // Max 0: no upper limit
    std::vector<OptionOutline> Options;
};

struct CommandOutline {
    std::string Name, Description;
    std::vector<OptionOutline> Options;
    std::vector<OptionGroupOutline> Groups;
};

struct ProgramOutline {
    std::string Name, Description;
    std::vector<OptionOutline> Options;
    std::vector<CommandOutline> Commands;  // in the order --help lists them
};

ProgramOutline OutlineOf(const CLI::App& program);

// Every long and short name a command takes, its groups' included, in order;
// no positional argument.
std::vector<std::string> OptionNames(const CommandOutline& command);

}  // namespace CliDocs
