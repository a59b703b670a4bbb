/*
 * Reads the command line in two passes. ReadProgramRequest scans the raw argv for the options that
 * answer without starting the windows. ScenarioFileArgument picks the file out of the arguments Qt
 * has left. ProgramHelpText supplies what --help prints.
 */
#include "ProgramArguments.h"

#include <string_view>

ProgramRequest ReadProgramRequest(int argc, const char* const* argv) {
    // Index 0 is skipped because it is the program's name. An option counts only if it comes
    // before "--".
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;  // what follows is file names
        if (argument == "--version") return ProgramRequest::PrintVersion;
        if (argument == "--help" || argument == "-h") return ProgramRequest::PrintHelp;
    }
    return ProgramRequest::Start;
}

std::string ScenarioFileArgument(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A "--" given as the last argument yields an empty name, which is the same as no file.
        if (arguments[i] == "--") return i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        // Any argument starting with '-' is skipped as an option, including a lone "-".
        if (!arguments[i].starts_with('-')) return arguments[i];
    }
    return {};
}

std::string ProgramHelpText() {
    return "Usage: absentia [FILE]\n"
           "Sample sizes and analyses of surveys that show a population free from a disease,\n"
           "with an imperfect test. Opens the main window, with the scenario FILE (.absentia)\n"
           "when one is given; the same calculations run on the command line with absentia-cli.\n"
           "\n"
           "  -h, --help   Print this help and exit\n"
           "  --version    Print the version and exit\n";
}
