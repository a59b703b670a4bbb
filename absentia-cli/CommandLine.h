#pragma once
// absentia-cli's command line: its description, --version, and one subcommand
// for each row of the table in CommandLine.cpp, each with its options and the
// function that runs it. The program, its manual page and its bash completion
// all read the subcommands and options from here, so a row added to the table
// appears in all three.

#include <CLI/CLI.hpp>
#include <ostream>
#include <vector>

#include "CommandOptions.h"

namespace AbsentiaCli {

class CommandLine {
public:
    // `version` is what --version prints after the program's name.
    explicit CommandLine(const std::string& version);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // The parser with every subcommand and option, for reading them.
    const CLI::App& App() const { return FApp; }

    // Parses the arguments and runs the subcommand they name; returns the exit
    // status. Help and the version go to `out`, usage errors to `err`.
    int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    // Sends each step of a long calculation to `progress` as it is made, as
    // well as printing the whole as usual. absentia-cli itself sets none.
    void SetProgress(const ProgressSink& progress);

private:
    CLI::App FApp;
    // One set of options a subcommand, in the table's order: each records
    // which of its options were given. Sized once, as the parser holds
    // references into it.
    std::vector<CommandOptions> FOptions;
    std::vector<CLI::App*> FCommands;
};

}  // namespace AbsentiaCli
